// The look of the program: the classic grey desktop, and the designed
// fonts mapped to the Liberation faces the site carries, as the program
// maps them to installed ones.

const Colours = {
    silver: "#c0c0c0",
    light: "#ffffff",
    midlight: "#dfdfdf",
    dark: "#808080",
    shadow: "#000000",
    text: "#000000",
    disabledText: "#808080",
    blue: "#0000ff",
    darkGreen: "#008000",
    red: "#ff0000",
    darkMagenta: "#800080",
    darkRed: "#800000",
    darkGray: "#808080",
};

const kFaces: Record<string, string> = {
    "MS Sans Serif": "Liberation Sans",
    "Small Fonts": "Liberation Sans",
    "Times New Roman": "Liberation Serif",
    "Liberation Sans": "Liberation Sans",
    "Liberation Serif": "Liberation Serif",
};

// The faces' ascent, descent and x height in their em, as the font files
// give them (the narrow face's x height is its x's outline: its file has
// no figure for it).
const kFaceMetrics: Record<string, { ascent: number; descent: number; xHeight: number }> = {
    "Liberation Sans": { ascent: 0.905, descent: 0.212, xHeight: 0.528 },
    "Liberation Sans Narrow": { ascent: 0.905, descent: 0.212, xHeight: 0.528 },
    "Liberation Serif": { ascent: 0.891, descent: 0.216, xHeight: 0.459 },
};

interface Font {
    face: string;
    pixelSize: number;
    bold: boolean;
    italic: boolean;
}

const Fonts = {
    // "MS Sans Serif" of 11 pixels, set at 10 as the program sets it.
    dialog: { face: "Liberation Sans", pixelSize: 10, bold: false, italic: false } as Font,
    small8: { face: "Liberation Sans", pixelSize: 8, bold: false, italic: false } as Font,
    small9: { face: "Liberation Sans", pixelSize: 9, bold: false, italic: false } as Font,
    serif11: { face: "Liberation Serif", pixelSize: 11, bold: false, italic: false } as Font,
};

// The designed font of a control, in the face that stands for it.
function fontOf(font: DesignFont): Font {
    return { face: kFaces[font.family] ?? "Liberation Sans", pixelSize: font.pixelSize, bold: font.bold,
        italic: font.italic };
}

// The fonts of the drawings' labels, by their number in the index.
function indexedFont(designs: Designs, number: number): Font {
    return fontOf(designs.index.fonts[number]);
}

function cssFont(font: Font): string {
    return `${font.italic ? "italic " : ""}${font.bold ? "bold " : ""}${font.pixelSize}px "${font.face}"`;
}

// Where a line of text stands in a box: its baseline, and the height the
// program's labels take for it, in whole pixels as the program counts them.
interface LineMetrics {
    ascent: number;
    descent: number;
    height: number;
}

function lineMetrics(font: Font): LineMetrics {
    const face = kFaceMetrics[font.face];
    const ascent = Math.round(face.ascent * font.pixelSize);
    const descent = Math.ceil(face.descent * font.pixelSize);
    return { ascent, descent, height: ascent + descent };
}

// The height of an x of the font, in pixels, unrounded.
function xHeight(font: Font): number {
    return kFaceMetrics[font.face].xHeight * font.pixelSize;
}

// The faces the site carries, each loaded: until it is, a canvas measures
// and draws text in another face, and what is placed by those measures
// stays where they put it.
function loadFonts(): Promise<FontFace[]> {
    const faces: Promise<FontFace>[] = [];
    document.fonts.forEach((face) => faces.push(face.load()));
    return Promise.all(faces);
}

// One canvas measures the text of every font.
let measuringContext: CanvasRenderingContext2D | null = null;

function textWidth(text: string, font: Font): number {
    measuringContext ??= document.createElement("canvas").getContext("2d")!;
    measuringContext.font = cssFont(font);
    return measuringContext.measureText(text).width;
}

// The width the program's text layout gives a run of text in one font: it
// takes every glyph's advance in whole 64ths of a pixel, rounded down, and
// kerns as the browser does.
const glyphAdvances = new Map<string, number>();

function laidOutWidth(text: string, font: Font): number {
    let lost = 0;
    for (const glyph of text) {
        const key = `${cssFont(font)}\n${glyph}`;
        let advance = glyphAdvances.get(key);
        if (advance === undefined) {
            advance = textWidth(glyph, font);
            glyphAdvances.set(key, advance);
        }
        lost += advance - Math.floor(advance * 64) / 64;
    }
    return textWidth(text, font) - lost;
}

// The pixels the text inks, from where its line starts: left, top, right
// and bottom. The glyphs' outlines say only roughly which pixels they ink,
// so the text is drawn and the inked pixels are read back, as the program
// reads back its labels.
type InkedBox = { left: number; top: number; right: number; bottom: number };
const inkedBoxes = new Map<string, InkedBox | null>();
let inkContext: CanvasRenderingContext2D | null = null;

function inkedBox(text: string, font: Font): InkedBox | null {
    const key = `${cssFont(font)}\n${text}`;
    const known = inkedBoxes.get(key);
    if (known !== undefined)
        return known;
    // Room around the line for glyphs that reach beyond their advance.
    const margin = 4;
    const metrics = lineMetrics(font);
    const width = Math.ceil(textWidth(text, font)) + 2 * margin;
    const height = metrics.height + 2 * margin;
    inkContext ??= document.createElement("canvas").getContext("2d", { willReadFrequently: true })!;
    const canvas = inkContext.canvas;
    canvas.width = width;
    canvas.height = height;
    inkContext.font = cssFont(font);
    inkContext.fillStyle = Colours.text;
    inkContext.fillText(text, margin, margin + metrics.ascent);
    const pixels = inkContext.getImageData(0, 0, width, height).data;
    let box: InkedBox | null = null;
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            if (pixels[4 * (y * width + x) + 3] === 0)
                continue;
            const [left, top] = [x - margin, y - margin];
            box = box ? { left: Math.min(box.left, left), top: Math.min(box.top, top), right: Math.max(box.right, left + 1),
                bottom: Math.max(box.bottom, top + 1) } : { left, top, right: left + 1, bottom: top + 1 };
        }
    }
    inkedBoxes.set(key, box);
    return box;
}

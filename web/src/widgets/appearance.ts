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

// The faces' ascent and descent in their em, as the font files give them.
const kFaceMetrics: Record<string, { ascent: number; descent: number }> = {
    "Liberation Sans": { ascent: 0.905, descent: 0.212 },
    "Liberation Sans Narrow": { ascent: 0.905, descent: 0.212 },
    "Liberation Serif": { ascent: 0.891, descent: 0.216 },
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

// The pixels the text inks, from where its line starts: left, top, right
// and bottom, as the canvas measures the glyphs' outlines.
function inkedBox(text: string, font: Font): { left: number; top: number; right: number; bottom: number } | null {
    if (text.trim() === "")
        return null;
    measuringContext ??= document.createElement("canvas").getContext("2d")!;
    measuringContext.font = cssFont(font);
    const measured = measuringContext.measureText(text);
    const ascent = lineMetrics(font).ascent;
    return {
        left: Math.floor(-measured.actualBoundingBoxLeft),
        top: Math.floor(ascent - measured.actualBoundingBoxAscent),
        right: Math.ceil(measured.actualBoundingBoxRight),
        bottom: Math.ceil(ascent + measured.actualBoundingBoxDescent),
    };
}

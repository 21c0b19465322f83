// The one-pixel lines of the designed drawings, painted on whole pixels of a
// canvas as the program paints them: rows and columns of pixels, outlines,
// circles and strokes, at any whole number of device pixels per pixel.

type PixelRect = { x: number; y: number; width: number; height: number };

function rectOf([x, y, width, height]: Rect): PixelRect {
    return { x, y, width, height };
}

function intersects(a: PixelRect, b: PixelRect): boolean {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The pixels of a circle's outline in a square of side d, from its top
// left: for every row and every column, the pixel nearest to where the
// circle crosses it.
const circleOutlines = new Map<number, [number, number][]>();

function circleOutline(d: number): [number, number][] {
    const known = circleOutlines.get(d);
    if (known)
        return known;
    const centre = (d - 1) / 2;
    const radius = (d - 1) / 2;
    const pixels = new Set<number>();
    for (let i = 0; i < d; ++i) {
        const across = Math.sqrt(Math.max(0, radius * radius - (i - centre) * (i - centre)));
        for (const side of [-1, 1]) {
            pixels.add(Math.round(centre + side * across) * d + i);
            pixels.add(i * d + Math.round(centre + side * across));
        }
    }
    const outline = [...pixels].map((p): [number, number] => [p % d, Math.floor(p / d)]);
    circleOutlines.set(d, outline);
    return outline;
}

class PixelPainter {
    readonly context: CanvasRenderingContext2D;

    // A canvas of width x height pixels, with scale device pixels to each.
    constructor(readonly canvas: HTMLCanvasElement, width: number, height: number, readonly scale: number) {
        canvas.width = width * scale;
        canvas.height = height * scale;
        canvas.style.width = `${width}px`;
        canvas.style.height = `${height}px`;
        this.context = canvas.getContext("2d")!;
        this.context.imageSmoothingEnabled = false;
    }

    clear(colour: string): void {
        this.context.globalCompositeOperation = "source-over";
        this.context.fillStyle = colour;
        this.context.fillRect(0, 0, this.canvas.width, this.canvas.height);
    }

    // Every pixel of an area.
    area(r: PixelRect, colour: string): void {
        if (r.width <= 0 || r.height <= 0)
            return;
        const s = this.scale;
        this.context.fillStyle = colour;
        this.context.fillRect(r.x * s, r.y * s, r.width * s, r.height * s);
    }

    // A rectangle one pixel wide or high is a line; a larger one an outline
    // on its outermost pixels, with the inside filled.
    box(r: PixelRect, outline: string, fill: string | null): void {
        if (r.width === 1 || r.height === 1) {
            this.area(r, outline);
            return;
        }
        this.area(r, outline);
        const inside = { x: r.x + 1, y: r.y + 1, width: r.width - 2, height: r.height - 2 };
        if (fill)
            this.area(inside, fill);
        else
            this.context.clearRect(inside.x * this.scale, inside.y * this.scale, inside.width * this.scale,
                inside.height * this.scale);
    }

    // A circle's outline in the square of the box's smaller side, centred
    // in it, combined with what lies beneath by AND, which for the pens'
    // colours, each channel 0 or full, is the darker of the two: a white
    // inside leaves the lines under it, a red outline on grey comes out
    // dark red.
    circle(r: PixelRect, colour: string): void {
        const d = Math.min(r.width, r.height);
        const x0 = r.x + Math.floor((r.width - d) / 2);
        const y0 = r.y + Math.floor((r.height - d) / 2);
        const s = this.scale;
        // One fill of all its pixels: a canvas keeps every call to draw
        // until it paints, and a call for each pixel made it fall behind.
        const outline = new Path2D();
        for (const [x, y] of circleOutline(d))
            outline.rect((x0 + x) * s, (y0 + y) * s, s, s);
        this.context.globalCompositeOperation = "darken";
        this.context.fillStyle = colour;
        this.context.fill(outline);
        this.context.globalCompositeOperation = "source-over";
    }

    // A stroke from one pixel to another, both ends included.
    stroke(from: [number, number], to: [number, number], colour: string): void {
        let [x, y] = from;
        const [x1, y1] = to;
        const dx = Math.abs(x1 - x);
        const dy = -Math.abs(y1 - y);
        const sx = x < x1 ? 1 : -1;
        const sy = y < y1 ? 1 : -1;
        let error = dx + dy;
        const s = this.scale;
        const pixels = new Path2D();
        for (;;) {
            pixels.rect(x * s, y * s, s, s);
            if (x === x1 && y === y1)
                break;
            const twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x += sx;
            }
            if (twice <= dx) {
                error += dx;
                y += sy;
            }
        }
        this.context.fillStyle = colour;
        this.context.fill(pixels);
    }
}

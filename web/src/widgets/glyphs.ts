// The small pictures of the program, drawn here as the program draws them:
// the arrow heads of the circuits, the red arrows of the bitmap buttons and
// the radio buttons' circles.

type Direction = "up" | "down" | "left" | "right";

// The pixel of an arrow head's picture where its point lies.
function arrowTip(direction: Direction): [number, number] {
    switch (direction) {
    case "up":
        return [8, 1];
    case "left":
        return [1, 8];
    default:
        return [8, 8];
    }
}

// A one-pixel chevron on silver, 20 x 10 pointing down or up, 10 x 20
// pointing left or right, its top left corner at the point given.
function paintArrowHead(painter: PixelPainter, at: [number, number], direction: Direction, colour: string): void {
    const across = direction === "left" || direction === "right";
    const up = direction === "up" || direction === "left";
    // Drawn pointing up or down; across, mirrored in the diagonal.
    const place = ([x, y]: [number, number]): [number, number] =>
        across ? [at[0] + y, at[1] + x] : [at[0] + x, at[1] + y];
    const [left, top] = at;
    painter.area({ x: left, y: top, width: across ? 10 : 20, height: across ? 20 : 10 }, Colours.silver);
    const tip: [number, number] = up ? [8, 1] : [8, 8];
    const back = up ? 6 : 3;
    painter.stroke(place(tip), place([3, back]), colour);
    painter.stroke(place(tip), place([13, back]), colour);
}

// The red arrow of a bitmap button, 16 x 16, pointing the given way; greyed
// where the button is disabled, a white shadow under a grey shape.
function paintArrowGlyph(context: CanvasRenderingContext2D, scale: number, direction: Direction, enabled: boolean): void {
    const upArrow: [number, number][] = [[7, 1], [14, 8], [10, 8], [10, 14], [5, 14], [5, 8], [1, 8]];
    const facing = ([x, y]: [number, number]): [number, number] => {
        switch (direction) {
        case "down":
            return [x, 16 - y];
        case "left":
            return [y, 16 - x];
        case "right":
            return [16 - y, x];
        default:
            return [x, y];
        }
    };
    const shapes: { offset: number; pen: string; brush: string }[] = enabled
        ? [{ offset: 0, pen: "#800000", brush: "#ff0000" }]
        : [{ offset: 1, pen: "#ffffff", brush: "#ffffff" }, { offset: 0, pen: "#808080", brush: "#808080" }];
    context.clearRect(0, 0, 16 * scale, 16 * scale);
    for (const shape of shapes) {
        const points = upArrow.map(([x, y]) => facing([x + shape.offset, y + shape.offset]));
        const inside = (px: number, py: number) => {
            let odd = false;
            for (let i = 0, j = points.length - 1; i < points.length; j = i++) {
                const [xi, yi] = points[i];
                const [xj, yj] = points[j];
                if (yi > py !== yj > py && px < ((xj - xi) * (py - yi)) / (yj - yi) + xi)
                    odd = !odd;
            }
            return odd;
        };
        context.fillStyle = shape.brush;
        for (let y = 0; y < 16; ++y) {
            for (let x = 0; x < 16; ++x) {
                if (inside(x + 0.5, y + 0.5))
                    context.fillRect(x * scale, y * scale, scale, scale);
            }
        }
        // The outline on the pixels the edges run through.
        context.fillStyle = shape.pen;
        for (let i = 0; i < points.length; ++i) {
            const [x0, y0] = points[i];
            const [x1, y1] = points[(i + 1) % points.length];
            const steps = Math.max(Math.abs(x1 - x0), Math.abs(y1 - y0));
            for (let s = 0; s <= steps; ++s) {
                const x = Math.round(x0 + ((x1 - x0) * s) / steps);
                const y = Math.round(y0 + ((y1 - y0) * s) / steps);
                context.fillRect(Math.min(x, 15) * scale, Math.min(y, 15) * scale, scale, scale);
            }
        }
    }
}

// The circle of a radio button, 12 x 12: sunken, white inside, with a black
// point when it is checked.
function paintRadio(context: CanvasRenderingContext2D, scale: number, checked: boolean, enabled: boolean): void {
    context.save();
    context.setTransform(scale, 0, 0, scale, 0, 0);
    context.clearRect(0, 0, 12, 12);
    const arc = (radius: number, from: number, to: number, colour: string) => {
        context.beginPath();
        context.strokeStyle = colour;
        context.lineWidth = 1;
        context.arc(6, 6, radius, from, to);
        context.stroke();
    };
    context.beginPath();
    context.fillStyle = enabled ? Colours.light : Colours.silver;
    context.arc(6, 6, 4.5, 0, 2 * Math.PI);
    context.fill();
    const quarter = Math.PI / 4;
    arc(5.5, 3 * quarter, 7 * quarter, Colours.dark);
    arc(5.5, -quarter, 3 * quarter, Colours.light);
    arc(4.5, 3 * quarter, 7 * quarter, Colours.shadow);
    arc(4.5, -quarter, 3 * quarter, Colours.midlight);
    if (checked) {
        context.beginPath();
        context.fillStyle = enabled ? Colours.shadow : Colours.dark;
        context.arc(6, 6, 2, 0, 2 * Math.PI);
        context.fill();
    }
    context.restore();
}

// The block diagram of a circuit window, from the elements its design
// places for every cell: lines, circles and arrow heads painted on a canvas
// in their order, and labels over them. The set-up for degree k shows, for
// every cell i < k, the middle set of cell i and, for cell k, its last set;
// the pointer on a cell colours that cell's set red and reveals its red
// arrow heads. An element may show only while the circuit's own line is
// high, or only while it is low: a gate drawn open or closed, the blade of a
// switch in either position.

interface DrawnCopy {
    element: DrawingElement;
    shown: boolean;
    colour: string;
    painted: PixelRect; // an arrow head drawn back from a circle stands here
    label: Label | null;
}

function inSet(sets: DrawingSet[], element: DrawingElement, owner: number, last: boolean): boolean {
    const cell = element.cell;
    return (sets.includes("middle") && !last && cell === owner) || (sets.includes("last") && last && cell === owner) ||
        (sets.includes("nextInMiddle") && !last && cell === owner + 1) ||
        (sets.includes("nextInLast") && last && cell === owner + 1);
}

function arrowDirection(kind: DrawingElement["kind"]): Direction | null {
    switch (kind) {
    case "arrowDown":
        return "down";
    case "arrowUp":
        return "up";
    case "arrowRight":
        return "right";
    default:
        return null;
    }
}

// The square a circle is painted in: the box's smaller side, centred.
function circleIn(r: PixelRect): PixelRect {
    const d = Math.min(r.width, r.height);
    return { x: r.x + Math.floor((r.width - d) / 2), y: r.y + Math.floor((r.height - d) / 2), width: d, height: d };
}

class CircuitDrawing {
    private readonly canvas: HTMLCanvasElement;
    private readonly painter: PixelPainter;
    private readonly copies: DrawnCopy[] = [];
    // What the latest paint painted, to be told.
    private drawn: ShownElement[] = [];
    private k = 0;
    private line = false;

    constructor(parent: HTMLElement, size: Point, elements: DrawingElement[], private readonly core: LscCore,
        private readonly circuit: string, designs: Designs, private readonly language: Language) {
        this.canvas = make("canvas", "drawing", parent);
        this.canvas.setAttribute("aria-hidden", "true");
        this.painter = new PixelPainter(this.canvas, size[0], size[1], Math.max(1, Math.round(window.devicePixelRatio || 1)));
        for (const element of elements) {
            const copy: DrawnCopy = { element, shown: element.shown.includes("always"), colour: element.colour,
                painted: rectOf(element.geometry), label: null };
            if (element.kind === "label") {
                // The caption is a designed text, as the other texts of the tables.
                copy.label = new Label(parent, element.name, [element.geometry[0], element.geometry[1]],
                    language.tr("Design", element.caption ?? ""), indexedFont(designs, element.font ?? 0));
                copy.label.setColour(element.colour);
                copy.label.setVisible(copy.shown);
                if (element.spoken)
                    copy.label.setSpoken(language.design(element.spoken));
            }
            this.copies.push(copy);
        }
        this.placeArrowHeads();
        this.paint();
        describeDrawing(this.canvas, () => this.drawn);
    }

    // Writes g_i into the coefficient labels, for every cell whether shown
    // or not.
    showCoefficients(entries: Entries): void {
        for (const copy of this.copies) {
            const coefficient = copy.element.coefficient;
            if (!copy.label || !coefficient)
                continue;
            const i = this.core.coefficientIndex(this.circuit, coefficient === "second", copy.element.cell, entries.k);
            const one = i >= 0 && i <= kMaxDegree && entries.g[i] !== 0;
            copy.label.setText(one ? "1" : "0");
            copy.label.setSpoken(this.language.format("CircuitDrawing", "Множитель g%1: %2", i, one ? "1" : "0"));
        }
    }

    // The sets for degree k; 0 shows only what stands for every k.
    setDegree(k: number): void {
        this.k = k;
        for (const copy of this.copies)
            this.setShown(copy, this.shownNow(copy));
        this.paint();
    }

    // The level of the circuit's line, for the elements that show at one
    // level alone; low until told. The rest keeps what the pointer revealed.
    showLine(high: boolean): void {
        // What follows the line is shown as it stands until the level
        // changes; a press that leaves it where it was repaints nothing.
        if (high === this.line)
            return;
        this.line = high;
        for (const copy of this.copies) {
            if (copy.element.whenLine !== null && copy.element.whenLine !== undefined)
                this.setShown(copy, this.shownNow(copy));
        }
        this.paint();
    }

    // The pointer on cell 1..k: its last set where it is the last cell,
    // its middle set otherwise. The colours stay until clearHighlight().
    highlight(cell: number): void {
        const last = cell === this.k || cell === 10;
        for (const copy of this.copies) {
            if (copy.label || !inSet(copy.element.highlighted, copy.element, cell, last))
                continue;
            if (this.isRedArrow(copy))
                copy.shown = true;
            else
                copy.colour = Colours.red;
        }
        this.paint();
    }

    clearHighlight(): void {
        let changed = false;
        for (const copy of this.copies) {
            if (copy.label)
                continue;
            if (this.isRedArrow(copy)) {
                changed ||= copy.shown;
                copy.shown = false;
            } else {
                changed ||= copy.colour !== copy.element.colour;
                copy.colour = copy.element.colour;
            }
        }
        if (changed)
            this.paint();
    }

    // Whether a point of the client area lies on a shown element.
    covers(x: number, y: number): boolean {
        return this.copies.some((copy) => {
            if (!copy.shown)
                return false;
            const [left, top, width, height] = copy.element.geometry;
            return x >= left && x < left + width && y >= top && y < top + height;
        });
    }

    // Whether the copy shows for the degree and the line's level.
    private shownNow(copy: DrawnCopy): boolean {
        const element = copy.element;
        if (element.whenLine !== null && element.whenLine !== undefined && element.whenLine !== this.line)
            return false;
        let shown = element.shown.includes("always");
        for (let owner = 1; owner <= this.k && !shown; ++owner)
            shown = inSet(element.shown, element, owner, owner === this.k);
        return shown;
    }

    private isRedArrow(copy: DrawnCopy): boolean {
        return copy.element.kind !== "label" && copy.element.colour === Colours.red;
    }

    private setShown(copy: DrawnCopy, shown: boolean): void {
        copy.shown = shown;
        copy.label?.setVisible(shown);
    }

    // An arrow head whose point would touch a circle is drawn back, box and
    // all, so that a pixel of the background stays between them.
    private placeArrowHeads(): void {
        const circles = this.copies.filter((c) => c.element.kind === "circle").map((c) => circleIn(rectOf(c.element.geometry)));
        for (const copy of this.copies) {
            const direction = arrowDirection(copy.element.kind);
            if (!direction)
                continue;
            const box = rectOf(copy.element.geometry);
            const [tx, ty] = arrowTip(direction);
            const tip = { x: box.x + tx, y: box.y + ty };
            for (const circle of circles) {
                const around = { x: circle.x - 1, y: circle.y - 1, width: circle.width + 2, height: circle.height + 2 };
                if (!intersects(around, { x: tip.x, y: tip.y, width: 1, height: 1 }))
                    continue;
                const bottom = circle.y + circle.height - 1;
                const right = circle.x + circle.width - 1;
                switch (direction) {
                case "down":
                    copy.painted = { ...box, y: box.y + circle.y - 2 - tip.y };
                    break;
                case "up":
                    copy.painted = { ...box, y: box.y + bottom + 2 - tip.y };
                    break;
                case "right":
                    copy.painted = { ...box, x: box.x + circle.x - 2 - tip.x };
                    break;
                case "left":
                    copy.painted = { ...box, x: box.x + right + 2 - tip.x };
                    break;
                }
                break;
            }
        }
    }

    // Repainted whole, in the elements' order.
    private paint(): void {
        this.painter.clear(Colours.silver);
        this.drawn = [];
        for (const copy of this.copies) {
            if (copy.shown && this.paintCopy(copy)) {
                const { x, y, width, height } = copy.painted;
                this.drawn.push({ name: copy.element.name, kind: copy.element.kind, geometry: [x, y, width, height],
                    colour: copy.colour });
            }
        }
    }

    // Paints one element; whether it is one the canvas paints.
    private paintCopy(copy: DrawnCopy): boolean {
        const painter = this.painter;
        const box = rectOf(copy.element.geometry);
        switch (copy.element.kind) {
        case "line":
            painter.box(box, copy.colour, Colours.light);
            return true;
        case "circle":
            painter.circle(box, copy.colour);
            return true;
        case "risingStroke":
            painter.stroke([box.x, box.y + box.height - 1], [box.x + box.width - 1, box.y], copy.colour);
            return true;
        case "fallingStroke":
            painter.stroke([box.x, box.y], [box.x + box.width - 1, box.y + box.height - 1], copy.colour);
            return true;
        case "arrowDown":
        case "arrowUp":
        case "arrowRight": {
            // The picture stands at the top left of its box and is cut
            // off where the box is smaller.
            const context = painter.context;
            const s = painter.scale;
            context.save();
            context.beginPath();
            context.rect(copy.painted.x * s, copy.painted.y * s, copy.painted.width * s, copy.painted.height * s);
            context.clip();
            paintArrowHead(painter, [copy.painted.x, copy.painted.y], arrowDirection(copy.element.kind)!, copy.colour);
            context.restore();
            return true;
        }
        case "label":
            return false;
        }
    }
}

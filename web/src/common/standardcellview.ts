// A memory cell of a circuit drawn on TTL elements: gates and D flip-flops
// as raised boxes, the wires between them, and the level of each wire
// written beside it, all from the view's table. Showing a cell fills every
// level from what the core says of that cell, and the flip-flops' names.
// The one menu item returns to the circuit window.

interface CellCaption {
    label: Label;
    designed: [number, number];
    box: Panel | null;
    texts: string[]; // what it may show; empty for its own text
}

class StandardCellView extends Form {
    private readonly painter: PixelPainter;
    private readonly wires: { design: CellViewDesign["wires"][number]; geometry: PixelRect; shown: boolean }[] = [];
    private readonly boxes: { design: CellViewDesign["boxes"][number]; panel: Panel }[] = [];
    private readonly levels: { design: CellViewDesign["levels"][number]; label: Label }[] = [];
    private readonly names: { design: CellViewDesign["names"][number]; label: Label; box: Panel | null }[] = [];
    private readonly captions: CellCaption[] = [];
    private readonly lastCellOnly: Widget[] = [];
    // The wires the latest paint painted, to be told.
    private drawn: ShownElement[] = [];
    onReturn: () => void = () => undefined;

    constructor(design: WindowDesign<CellViewDesign>, language: Language, page: HTMLElement) {
        super(design, language, page);
        const d = design.design;
        const [width, height] = this.clientSize();
        const canvas = make("canvas", "drawing", this.client);
        canvas.setAttribute("aria-hidden", "true");
        this.painter = new PixelPainter(canvas, width, height, Math.max(1, Math.round(window.devicePixelRatio || 1)));
        for (const wire of d.wires)
            this.wires.push({ design: wire, geometry: rectOf(wire.geometry), shown: !wire.onlyLastCell });
        for (const box of d.boxes) {
            const panel = new Panel(this.client, box.name, box.geometry);
            if (box.kind === "flipFlop") {
                const bar = make("span", "bar", panel.element);
                bar.style.cssText = "left:16px;top:0;width:1px;height:65px";
                for (const [text, at] of [["D", [8, 8]], ["C", box.clockAt], ["TT", [24, 8]]] as [string, Point][])
                    this.addCaption(new Label(panel.element, null, at, text), panel);
            }
            if (box.symbol)
                this.addCaption(new Label(panel.element, box.symbolLabel, box.symbolAt, box.symbol.replace("&&", "&")), panel);
            this.boxes.push({ design: box, panel });
            if (box.onlyLastCell)
                this.lastCellOnly.push(panel);
        }
        for (const text of d.texts) {
            const box = this.boxOf(text.box);
            const label = new Label(box?.element ?? this.client, text.name, text.at, text.caption,
                text.style === "point" ? Fonts.small9 : Fonts.dialog);
            if (text.style === "point")
                label.setColour(Colours.red);
            this.addCaption(label, box);
        }
        for (const level of d.levels) {
            const box = this.boxOf(level.box);
            const label = new Label(box?.element ?? this.client, level.name, level.at, "0");
            label.setColour(Colours.blue);
            this.levels.push({ design: level, label });
            this.captions.push({ label, designed: level.at, box, texts: ["0", "1"] });
            if (level.onlyLastCell)
                this.lastCellOnly.push(label);
        }
        for (const name of d.names) {
            const box = this.boxOf(name.box);
            const label = new Label(box?.element ?? this.client, name.name, [name.geometry[0], name.geometry[1]]);
            if (name.centred)
                label.placeIn(name.geometry, "centre", "top");
            this.names.push({ design: name, label, box });
            this.captions.push({ label, designed: [name.geometry[0], name.geometry[1]], box, texts: [] });
        }
        this.menuAction(d.returnItem.name).triggered(() => this.onReturn());
        this.showLastCell(false);
        this.keepCaptionsClear();
        describeDrawing(canvas, () => this.drawn);
    }

    // Fills the view for the cell it is opened on.
    showCell(view: CellView): void {
        this.showLastCell(view.lastCell);
        for (const { design, label } of this.levels) {
            const high = view.levels[design.signal];
            if (high === undefined)
                continue;
            label.setText(String(high));
            const wire = design.spoken ? this.language.design(design.spoken) : this.spokenName(design.signal, view);
            label.setSpoken(`${wire}: ${high}`);
        }
        for (const { design, label } of this.names)
            label.setText(design.flipFlop === "first" ? view.firstFlipFlop : view.secondFlipFlop);
        this.keepCaptionsClear();
    }

    private boxOf(name: string | null): Panel | null {
        return name ? this.boxes.find((b) => b.design.name === name)?.panel ?? null : null;
    }

    private addCaption(label: Label, box: Panel | null): void {
        this.captions.push({ label, designed: [label.left, label.top], box, texts: [] });
    }

    private showLastCell(last: boolean): void {
        for (const wire of this.wires) {
            const d = wire.design;
            wire.shown = last ? !d.exceptLastCell : !d.onlyLastCell;
            wire.geometry = rectOf(last && d.atLastCell ? d.atLastCell : d.geometry);
        }
        for (const control of this.lastCellOnly)
            control.setVisible(last);
        this.paint();
    }

    private paint(): void {
        this.painter.clear(Colours.silver);
        this.drawn = [];
        for (const wire of this.wires) {
            if (!wire.shown)
                continue;
            const colour = wire.design.clock ? Colours.darkGreen : Colours.shadow;
            this.painter.box(wire.geometry, colour, Colours.light);
            const { x, y, width, height } = wire.geometry;
            this.drawn.push({ name: wire.design.name ?? "", kind: "line", geometry: [x, y, width, height], colour });
        }
    }

    // Every caption moved the least distance that leaves a pixel between
    // its text and the wires and boxes around it; one that is clear stays.
    private keepCaptionsClear(): void {
        const directions: [number, number][] = [[0, 1], [1, 0], [0, -1], [-1, 0]];
        for (const c of this.captions) {
            c.label.move(c.designed[0], c.designed[1]);
            const [dx, dy] = c.label.textOffset();
            let text: PixelRect | null = null;
            for (const shown of c.texts.length ? c.texts : [c.label.caption()]) {
                const ink = inkedBox(shown, c.label.currentFont());
                if (!ink)
                    continue;
                const r = { x: c.designed[0] + dx + ink.left, y: c.designed[1] + dy + ink.top, width: ink.right - ink.left,
                    height: ink.bottom - ink.top };
                text = text ? StandardCellView.united(text, r) : r;
            }
            if (!text)
                continue;
            found: for (let distance = 0; distance <= 4; ++distance) {
                for (const [dx, dy] of directions) {
                    const moved = { ...text, x: text.x + dx * distance, y: text.y + dy * distance };
                    if (this.isClear(c, moved)) {
                        c.label.move(c.designed[0] + dx * distance, c.designed[1] + dy * distance);
                        break found;
                    }
                }
            }
        }
    }

    private static united(a: PixelRect, b: PixelRect): PixelRect {
        const x = Math.min(a.x, b.x);
        const y = Math.min(a.y, b.y);
        return { x, y, width: Math.max(a.x + a.width, b.x + b.width) - x, height: Math.max(a.y + a.height, b.y + b.height) - y };
    }

    private isClear(c: CellCaption, text: PixelRect): boolean {
        const around = { x: text.x - 1, y: text.y - 1, width: text.width + 2, height: text.height + 2 };
        if (c.box) {
            const inside = { x: 1, y: 1, width: c.box.width - 2, height: c.box.height - 2 };
            const within = around.x >= inside.x && around.y >= inside.y && around.x + around.width <= inside.x + inside.width &&
                around.y + around.height <= inside.y + inside.height;
            const bars = c.box.element.querySelector(".bar") ? [{ x: 16, y: 0, width: 1, height: 65 }] : [];
            return within && !bars.some((line) => intersects(line, around));
        }
        if (this.wires.some((wire) => wire.shown && intersects(wire.geometry, around)))
            return false;
        return !this.boxes.some(({ panel }) => panel.isVisible() &&
            intersects({ x: panel.left, y: panel.top, width: panel.width, height: panel.height }, around));
    }

    private spokenName(signal: CellSignal, view: CellView): string {
        const tr = (source: string) => this.language.tr("StandardCellView", source);
        switch (signal) {
        case "clockPhase1": return tr("Такт C1");
        case "clockPhase2": return tr("Такт C2");
        case "inputBit": return tr("Вход a(x)");
        case "incoming": return tr("Вход ячейки");
        case "feedback": return tr("Обратная связь");
        case "coefficient": return tr("Коэффициент ячейки");
        case "secondCoefficient": return tr("Второй коэффициент");
        case "sumIn": return tr("Сумма на входе");
        case "xorOutput": return tr("Выход сумматора");
        case "firstFlipFlop": return tr("Триггер %1").replace("%1", view.firstFlipFlop);
        case "secondFlipFlop": return tr("Триггер %1").replace("%1", view.secondFlipFlop);
        case "outputRegister": return tr("Выход схемы");
        case "feedbackSum": return tr("Обратная связь до ключа");
        case "gateControl": return tr("Управление ключом");
        case "switchOutput": return tr("Выход переключателя");
        }
    }
}

// The timing-diagram window of a circuit: a labelled base line per signal,
// with the pulses its run recorded drawn on them, and under the rows of the
// cells the circuit's own line, where its diagram draws one, and two more,
// for the circuit's input and output, over the press numbers. It reads the run and never changes it.

class TimingDiagramWindow extends Form {
    private readonly painter: PixelPainter;
    // The diagram's area, the whole client area, and its picture.
    private readonly area: Widget;
    private readonly canvas: HTMLCanvasElement;
    private readonly rows: { label: Label; line: Widget }[] = [];
    // The input's, the output's and the line's where drawn.
    private readonly lanes: { label: Label; line: Widget }[] = [];
    private readonly drawsLine: boolean;
    private readonly numbers: HTMLElement;
    private k = 0;
    onReturn: () => void = () => undefined;

    constructor(private readonly diagram: WindowDesign<DiagramDesign>, language: Language, page: HTMLElement) {
        super(diagram, language, page);
        const d = diagram.design;
        this.area = new Widget(make("span", ""), this.client, "canvas", "");
        this.area.place([0, 0, ...this.clientSize()]);
        this.canvas = make("canvas", "drawing", this.area.element);
        this.canvas.setAttribute("aria-hidden", "true");
        const tallest = d.heights[d.heights.length - 1];
        this.painter = new PixelPainter(this.canvas, this.clientSize()[0], tallest, Math.max(1, Math.round(window.devicePixelRatio || 1)));
        this.painter.clear(Colours.silver);
        this.numbers = make("span", "numbers", this.client);
        for (const row of d.rows)
            this.rows.push({ label: new Label(this.client, row.label.name, [row.label.geometry[0], row.label.geometry[1]], row.label.caption),
                line: TimingDiagramWindow.line(this.client, row.line.name, row.line.geometry) });
        const lanes: [string, string, string][] = [["inputLaneLabel", "inputLane", language.tr("PulseDiagram", "Вход")],
            ["outputLaneLabel", "outputLane", language.tr("PulseDiagram", "Выход")]];
        this.drawsLine = d.lineCaption !== null;
        if (d.lineCaption)
            lanes.push(["lineLaneLabel", "lineLane", language.design(d.lineCaption)]);
        for (const [label, line, caption] of lanes)
            this.lanes.push({ label: new Label(this.client, label, [d.cellLabelLeft, 8], caption),
                line: TimingDiagramWindow.line(this.client, line, [16, 0, d.lineWidth, 1]) });
        this.setCellRows(10, false);
        this.placeLanes(0, false);
        this.menuAction(diagram.menus[0].name!).triggered(() => this.onReturn());
    }

    override setClientSize(width: number, height: number): void {
        super.setClientSize(width, height);
        // Not yet made while the window's frame is.
        this.area?.place([0, 0, width, height]);
    }

    private static line(parent: HTMLElement, name: string, geometry: Rect): Widget {
        const line = new Widget(make("span", ""), parent, name, "line-shape");
        line.place(geometry);
        return line;
    }

    // The rows of cells 1..k, the input and the output under them, and the
    // window sized for them.
    setUp(k: number): void {
        if (k < 1)
            return;
        this.k = k;
        this.setCellRows(k, true);
        this.placeLanes(k, true);
        this.setClientSize(this.clientSize()[0], this.diagram.design.heights[k - 1] - kMenuBarHeight);
    }

    undoSetUp(): void {
        this.setCellRows(this.k, false);
        this.placeLanes(this.k, false);
    }

    // The pulses where the run stands.
    showRun(run: CoreRun): void {
        const history = run.history();
        this.painter.clear(Colours.silver);
        PulseDiagram.paint(this.painter, history, this.k, this.drawsLine);
        this.numbers.replaceChildren();
        const columns = Math.min(history.count, PulseDiagram.maxColumns);
        PulseDiagram.numbers(this.numbers, columns,
            PulseDiagram.baseLineY(PulseDiagram.inputRow(this.k, this.drawsLine) + 1) + 2);
        this.canvas.setAttribute("aria-label", this.language.tr("Design", "Временная диаграмма"));
    }

    private setCellRows(k: number, visible: boolean): void {
        for (let row = 2; row < 2 + 2 * k; ++row) {
            this.rows[row].label.setVisible(visible);
            this.rows[row].line.setVisible(visible);
        }
    }

    private placeLanes(k: number, visible: boolean): void {
        const input = PulseDiagram.inputRow(k, this.drawsLine);
        const rows = [input, input + 1, PulseDiagram.lineRow(k)];
        this.lanes.forEach((lane, i) => {
            lane.label.move(lane.label.left, 8 + 16 * rows[i]);
            lane.line.move(16, PulseDiagram.baseLineY(rows[i]));
            lane.label.setVisible(visible);
            lane.line.setVisible(visible);
        });
    }
}

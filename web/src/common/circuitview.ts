// A circuit and its run as the circuit window shows them, without the
// controls that step it: the drawing, the memory cells in a row, the bits
// fed and given out, and at the end the result. It reads the run it is
// given and never changes it; the exercise's predictions and checks show
// in the cells and the output.

// The sign beside a checked bit: a tick where it was predicted right, a
// cross where not, in the mark's colour, so that the mark reads without its
// colour too.
class CheckSign {
    static readonly size = 7;
    readonly canvas: HTMLCanvasElement;
    private readonly painter: PixelPainter;

    constructor(parent: HTMLElement, at: [number, number]) {
        this.canvas = make("canvas", "sign", parent);
        this.canvas.setAttribute("aria-hidden", "true");
        this.painter = new PixelPainter(this.canvas, CheckSign.size, CheckSign.size, Math.max(1, Math.round(window.devicePixelRatio || 1)));
        this.move(at);
        this.showMark(null);
    }

    move([x, y]: [number, number]): void {
        this.canvas.style.left = `${x}px`;
        this.canvas.style.top = `${y}px`;
    }

    // The sign of a bit predicted right or wrong; hidden for none.
    showMark(right: boolean | null): void {
        this.canvas.hidden = right === null;
        if (right === null)
            return;
        this.painter.context.clearRect(0, 0, this.canvas.width, this.canvas.height);
        // Strokes two pixels wide, so that the sign stays a sign at its size.
        for (const x of [0, 1]) {
            if (right) {
                this.painter.stroke([x, 3], [x + 2, 5], ExerciseMarks.right);
                this.painter.stroke([x + 2, 5], [x + 5, 0], ExerciseMarks.right);
            } else {
                this.painter.stroke([x, 0], [x + 5, 6], ExerciseMarks.wrong);
                this.painter.stroke([x, 6], [x + 5, 0], ExerciseMarks.wrong);
            }
        }
    }
}

const ExerciseMarks = {
    predicted: Colours.darkMagenta,
    right: Colours.darkGreen,
    wrong: Colours.red,

    // "Верно: 3 из 5": the steps whose first prediction was wholly right,
    // out of the steps predicted; "Верно: 3 из 5 (повторов: 2)" once steps
    // were predicted again.
    score(language: Language, run: CoreRun): string {
        const score = run.score();
        const counted = language.format("ExerciseMarks", "Верно: %1 из %2", score.right, score.predicted);
        return score.retakes === 0 ? counted : language.format("ExerciseMarks", "%1 (повторов: %2)", counted, score.retakes);
    },

    // Whether the exercise holds anything the student did.
    holdsChecks(run: CoreRun): boolean {
        return run.attempts().length > 0 || run.answers().length > 0;
    },
};

class CircuitView {
    readonly element: HTMLElement;
    readonly drawing: CircuitDrawing;
    readonly display: ResultDisplay;
    private readonly panels: Panel[] = [];
    private readonly contents: Label[] = [];
    private readonly signs: CheckSign[] = [];
    private readonly outputSign: CheckSign;
    private run: CoreRun | null = null;
    private k = 0;
    private outputColour: string = Colours.blue;
    // Whether the circuit's own line is one of the whole circuit, whose
    // level the drawing follows.
    private readonly wholeLine: boolean;
    cellClicked: (cell: number, withControl: boolean) => void = () => undefined;
    outputClicked: () => void = () => undefined;

    constructor(parent: HTMLElement, design: CircuitViewDesign, core: LscCore, circuit: string,
        designs: Designs, private readonly language: Language) {
        this.element = make("span", "view", parent);
        this.element.style.width = `${design.size[0]}px`;
        this.element.style.height = `${design.size[1]}px`;
        this.drawing = new CircuitDrawing(this.element, design.size, design.drawing.elements, core, circuit, designs, language);
        this.wholeLine = !core.circuits().find((c) => c.name === circuit)!.line.eachCell;
        this.display = new ResultDisplay(this.element, design.result, language);
        this.outputSign = new CheckSign(this.element, [0, 0]);
        const cells = design.cells;
        for (let cell = 1; cell <= 10; ++cell) {
            const at: Rect = [cells.firstCell[0] + cells.step[0] * (cell - 1), cells.firstCell[1] + cells.step[1] * (cell - 1), 25, 25];
            const panel = new Panel(this.element, cells.panels[cell - 1], at);
            panel.element.setAttribute("role", "button");
            const content = new Label(panel.element, cells.contents[cell - 1], [8, 8], "0");
            content.setColour(Colours.blue);
            content.element.setAttribute("aria-hidden", "true");
            panel.setVisible(false);
            panel.element.addEventListener("click", (event) => this.cellClicked(cell, event.ctrlKey || event.metaKey));
            // The highlight lasts while the pointer is on the cell.
            panel.element.addEventListener("mousemove", () => this.drawing.highlight(cell));
            panel.element.addEventListener("mouseleave", () => this.drawing.clearHighlight());
            this.panels.push(panel);
            this.contents.push(content);
            // In the top right corner of the panel, clear of the digit.
            this.signs.push(new CheckSign(panel.element, [15, 2]));
            this.showContent(cell, 0);
        }
        if (cells.contentHiddenUntilSetUp)
            this.contents[cells.contentHiddenUntilSetUp - 1].setVisible(false);
        for (let cell = 1; cell <= 10; ++cell)
            this.display.outputLabel(cell).element.addEventListener("click", () => this.outputClicked());
        // Only the bare background takes the highlight away.
        this.element.addEventListener("mousemove", (event) => {
            if (event.target !== this.drawingCanvas())
                return;
            const box = this.element.getBoundingClientRect();
            if (!this.drawing.covers(Math.floor(event.clientX - box.left), Math.floor(event.clientY - box.top)))
                this.drawing.clearHighlight();
        });
    }

    cellPanel(cell: number): Panel {
        return this.panels[cell - 1];
    }

    // Shows the circuit for the run's degree k.
    setUp(run: CoreRun): void {
        this.run = run;
        const entries = run.entries();
        this.k = entries.k;
        this.drawing.showCoefficients(entries);
        this.drawing.setDegree(this.k);
        for (let cell = 1; cell <= this.k; ++cell) {
            this.panels[cell - 1].setVisible(true);
            this.contents[cell - 1].setVisible(true);
        }
        this.display.setLastCell(this.k);
        this.showLine(run);
        this.showCells();
    }

    // Back to the look before the set-up.
    takeDown(): void {
        for (let cell = 1; cell <= this.k; ++cell) {
            this.panels[cell - 1].setVisible(false);
            this.showContent(cell, 0);
            this.contents[cell - 1].setColour(Colours.blue);
            this.display.outputLabel(cell).setColour(this.outputColour);
            this.signs[cell - 1].showMark(null);
        }
        this.outputSign.showMark(null);
        this.display.hidePolynomial();
        this.display.showStepBits(0, 0);
        this.display.setLastCell(0);
        this.drawing.clearHighlight();
        this.drawing.setDegree(0);
        this.run = null;
        this.k = 0;
    }

    // The run where it stands: the cells and bits of the latest step, and
    // once it has ended the result; in the exercise, once the student has
    // written theirs.
    showRun(): void {
        const run = this.run!;
        this.display.showStepBits(run.outputBit(), run.inputBit());
        this.showLine(run);
        this.showCells();
        if (run.runEnded() && !run.answerDue()) {
            this.display.showProduct(run.resultTerms());
            this.display.showRemainder(run.remainderTerms());
        } else {
            this.display.hidePolynomial();
        }
    }

    // The contents of cells 1..k: before the first step, the initial ones.
    showCells(): void {
        const run = this.run;
        if (!run)
            return;
        for (let cell = 1; cell <= this.k; ++cell)
            this.showContent(cell, run.content(cell));
        this.showExercise(run);
    }

    // The elements of the drawing that follow the circuit's line, at its
    // level where the run stands.
    private showLine(run: CoreRun): void {
        if (this.wholeLine)
            this.drawing.showLine(run.lineLevel(0));
    }

    private drawingCanvas(): Element {
        return this.element.querySelector("canvas.drawing")!;
    }

    private markText(name: string, made: number, predicted: number): string {
        return made === predicted
            ? this.language.format("CircuitView", "%1: %2, верно", name, made)
            : this.language.format("CircuitView", "%1: %2, неверно, прогноз %3", name, made, predicted);
    }

    private showExercise(run: CoreRun): void {
        const k = this.k;
        const prediction = run.prediction();
        const check = run.latestCheck();
        for (let cell = 1; cell <= k; ++cell) {
            const content = this.contents[cell - 1];
            const panel = this.panels[cell - 1];
            this.signs[cell - 1].showMark(!prediction && check ? check.cellsRight[cell - 1] : null);
            if (prediction) {
                const bit = prediction.cells[cell - 1];
                content.setText(String(bit));
                content.setColour(ExerciseMarks.predicted);
                panel.setSpoken(this.language.format("CircuitView", "Ячейка %1: прогноз %2", cell, bit));
            } else if (check) {
                content.setColour(check.cellsRight[cell - 1] ? ExerciseMarks.right : ExerciseMarks.wrong);
                panel.setSpoken(this.markText(this.language.format("CircuitView", "Ячейка %1", cell),
                    check.made.cells[cell - 1], check.predicted.cells[cell - 1]));
            } else {
                content.setColour(Colours.blue);
            }
        }
        const output = this.display.outputLabel(k);
        if (prediction) {
            output.setText(String(prediction.output));
            output.setColour(ExerciseMarks.predicted);
            output.setSpoken(this.language.format("CircuitView", "Выход: прогноз %1", prediction.output));
        } else if (check) {
            output.setText(String(check.made.output));
            output.setColour(check.outputRight ? ExerciseMarks.right : ExerciseMarks.wrong);
            output.setSpoken(this.markText(this.language.tr("CircuitView", "Выход"), check.made.output, check.predicted.output));
        } else {
            output.setText(String(run.outputBit()));
            output.setSpoken(this.language.format("CircuitView", "Выход: %1", run.outputBit()));
            output.setColour(this.outputColour);
        }
        // Right of the bit, centred on its digit, kept inside the view.
        const width = Number.parseInt(this.element.style.width);
        this.outputSign.move([Math.min(output.left + 6 + 1, width - CheckSign.size),
            output.top + Math.floor((13 - CheckSign.size + 1) / 2)]);
        this.outputSign.showMark(!prediction && check ? check.outputRight : null);
    }

    // The highlight goes with the window.
    hidden(): void {
        this.drawing.clearHighlight();
    }

    private showContent(cell: number, bit: number): void {
        this.contents[cell - 1].setText(String(bit));
        this.panels[cell - 1].setSpoken(this.language.format("CircuitView", "Ячейка %1: %2", cell, bit));
    }
}

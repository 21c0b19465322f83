// What every circuit window shares: the run it owns, the view of its
// circuit in the client area, "Шаг" with the progress line beside it, and
// the menu with the diagram, the initial-condition items, the items that
// move the run back and forth, the exercise, the report, the help and the
// exit item. Around the client area the window shows the task.

const kStepButtonSize: Point = [75, 25];
const kProgressFromStepButton: Point = [kStepButtonSize[0] + 16, 6];
const kScoreFromStepButton: Point = [kProgressFromStepButton[0], kProgressFromStepButton[1] + 14];

// What the window asks of the window set.
interface CircuitWindowRequests {
    cell(cell: number): void;
    diagram(): void;
    userSet(): void;
    help(): void;
    exit(): void;
    otherCircuit(): void;
    report(): void;
    saveTask(): void;
}

class CircuitWindow extends Form {
    readonly view: CircuitView;
    readonly stepButton: PushButton;
    // The name of the timing diagram's row of the circuit's own line, as its
    // diagram window names it; null where it draws none.
    readonly lineName: string | null;
    private readonly inner: HTMLElement;
    private readonly task: TaskFrame;
    private readonly progress: ProgressLine;
    private readonly score: Label;
    private runNow: CoreRun | null = null;
    private readonly designedCaption: string;
    // What of the exercise the last report held.
    private savedChecks = 0;
    private savedAnswers = 0;
    requests: CircuitWindowRequests | null = null;

    constructor(design: WindowDesign<CircuitWindowDesign>, language: Language, page: HTMLElement,
        private readonly core: LscCore, readonly circuit: CircuitInfo, designs: Designs,
        private readonly entries: () => Entries) {
        super(design, language, page);
        this.designedCaption = this.caption();
        const d = design.design;
        this.inner = make("span", "inner", this.client);
        this.inner.style.width = `${d.view.size[0]}px`;
        this.inner.style.height = `${d.view.size[1]}px`;
        this.view = new CircuitView(this.inner, d.view, core, circuit.name, designs, language);
        const diagram = designs.index.circuits.find((c) => c.circuit === circuit.name)!.diagram;
        const lineCaption = designOf<DiagramDesign>(designs, diagram).design.lineCaption;
        this.lineName = lineCaption ? language.design(lineCaption) : null;
        this.stepButton = new PushButton(this.inner, "Button1", [...d.stepButton, ...kStepButtonSize], language.tr("Design", "Шаг"));
        this.stepButton.clicked(() => this.step());
        this.progress = new ProgressLine(this.inner, [d.stepButton[0] + kProgressFromStepButton[0], d.stepButton[1] + kProgressFromStepButton[1]], language);
        this.score = new Label(this.inner, "scoreLabel", [d.stepButton[0] + kScoreFromStepButton[0], d.stepButton[1] + kScoreFromStepButton[1]]);
        this.score.element.setAttribute("aria-live", "polite");
        this.score.setVisible(false);
        this.task = new TaskFrame(this, this.inner, d.view.size, core, language, circuit.leavesRemainder);
        this.task.answer.answered = (product, remainder) => {
            this.runNow!.giveAnswer(product, remainder);
            this.showRun();
            // The fields are gone and "Шаг" is disabled: the keys are the
            // window's again, for Backspace as at the end of any run.
            this.window.focus({ preventScroll: true });
        };
        this.view.cellClicked = (cell, withControl) => this.clickCell(cell, withControl);
        this.view.outputClicked = () => this.flipOutput();
        this.firstFocus = () => {
            if (this.stepButton.isEnabled())
                this.stepButton.focus();
            else if (this.runNow?.answerDue())
                this.task.answer.focusField();
            else
                this.window.focus({ preventScroll: true });
        };
        this.window.tabIndex = -1;
        this.wireMenu(d.menu);
        this.showProgress();
    }

    get run(): CoreRun | null {
        return this.runNow;
    }

    private wireMenu(menu: CircuitWindowDesign["menu"]): void {
        const on = (name: string, run: (checked: boolean) => void) => this.menuAction(name).triggered(run);
        on(menu.diagram, () => {
            if (this.runNow?.runBegun())
                this.requests?.diagram();
        });
        on(menu.allOnes, () => void this.setAllOnes());
        on(menu.userSet, () => void this.openUserSet());
        on("stepBack", () => this.act((run) => run.takeBack()));
        on("restart", () => this.act((run) => run.reset()));
        on("toTheEnd", () => {
            while (this.stepButton.isEnabled())
                this.stepButton.click();
        });
        on("otherCircuit", () => void this.leaving(() => this.requests?.otherCircuit()));
        on("selfCheck", (checked) => {
            this.runNow?.setExerciseOn(checked);
            if (this.runNow)
                this.showRun();
        });
        const how = this.language.tr("CircuitWindow",
            "Прогноз: щелчок по ячейке или по выходу, клавиши 1…9, 0 и O; схема ячейки: Ctrl+щелчок");
        this.menuAction("selfCheck").setHint(how);
        on("reportSave", () => this.report());
        on("reportPrint", () => this.report());
        this.menuBar!.onOpening("reportMenu", () => this.enableReportItems());
        on("saveTask", () => this.requests?.saveTask());
        on(menu.help, () => this.requests?.help());
        on(menu.exit, () => void this.leaving(() => this.requests?.exit()));
        // The digit keys 1..9 and 0 flip cells 1..10; O flips the output,
        // on a Russian layout the same key, Щ.
        for (let cell = 1; cell <= 10; ++cell)
            this.addShortcut(String(cell % 10), () => this.flipCell(cell));
        this.addShortcut("O", () => this.flipOutput());
    }

    // The window for the entries, right after it has been shown: a fresh
    // run of them.
    setUp(): void {
        this.runNow?.delete();
        const run = new this.core.Run(this.circuit.name, this.entries());
        run.setExerciseOn(this.menuAction("selfCheck").isChecked());
        this.runNow = run;
        this.view.setUp(run);
        this.task.setUp(run);
        this.showRun();
    }

    // Everything the run and the set-up changed goes back to its first look;
    // the exercise's record goes with the run.
    resetRun(): void {
        this.view.takeDown();
        this.task.takeDown();
        this.runNow?.delete();
        this.runNow = null;
        this.savedChecks = 0;
        this.savedAnswers = 0;
        this.menuAction("selfCheck").setChecked(false);
        this.stepButton.setEnabled(true);
        this.showProgress();
    }

    step(): void {
        this.act((run) => run.press());
    }

    // The initial contents changed in the shared state, before the run.
    takeInitialCells(): void {
        if (this.runNow && this.runNow.setInitialCells(this.entries().initialCells))
            this.view.showCells();
    }

    protected override activated(): void {
        this.takeInitialCells();
    }

    override hideForm(): void {
        this.view.hidden();
        super.hideForm();
    }

    // The title of the task run, before the window's caption and above
    // the task; a long one is cut.
    setTaskTitle(title: string): void {
        const shown = title.replace(/\s+/g, " ").trim();
        const chars = [...shown];
        const clipped = chars.length > 80 ? `${chars.slice(0, 79).join("")}…` : shown;
        this.setCaption(clipped ? this.language.format("CircuitWindow", "%1 — %2", clipped, this.designedCaption)
            : this.designedCaption);
        this.task.setTitle(shown);
    }

    // The report shown holds the exercise as it stands.
    reportShown(): void {
        this.savedChecks = this.runNow?.attempts().length ?? 0;
        this.savedAnswers = this.runNow?.answers().length ?? 0;
    }

    private exerciseSaved(): boolean {
        const run = this.runNow;
        return !run || (run.attempts().length === this.savedChecks && run.answers().length === this.savedAnswers);
    }

    // Leaves the run where its exercise is saved in a report, or where the
    // user says.
    async leaving(leave: () => void): Promise<void> {
        if (this.exerciseSaved()) {
            leave();
            return;
        }
        const tr = (source: string) => this.language.tr("CircuitWindow", source);
        const answer = await askQuestion(this, {
            title: tr("Проверь себя"),
            text: tr("Проверки и ответы «Проверь себя» не сохранены в отчёте и пропадут."),
            keep: this.runNow?.runBegun() ? tr("Сохранить отчёт…") : "",
            discard: tr("Не сохранять"),
            stay: tr("Остаться"),
        });
        if (answer === "discard")
            leave();
        else if (answer === "keep")
            this.report();
    }

    private act(change: (run: CoreRun) => void): void {
        if (!this.runNow)
            return;
        change(this.runNow);
        this.showRun();
    }

    private showRun(): void {
        const run = this.runNow!;
        this.view.showRun();
        this.task.showRun();
        const ended = run.runEnded();
        this.stepButton.setEnabled(!ended);
        this.showProgress();
        if (this.isShown() && !run.answerDue())
            this.firstFocus!();
    }

    private showProgress(): void {
        const run = this.runNow;
        this.progress.showProgressOf(run, this.core.runLength(this.circuit.name, 0, 0));
        this.menuAction("stepBack").setEnabled((run?.pressCount() ?? 0) > 0);
        this.menuAction("toTheEnd").setEnabled(!!run && !run.runEnded() && !run.exerciseOn());
        this.enableReportItems();
        this.showScore();
    }

    private showScore(): void {
        const run = this.runNow;
        const shown = !!run && (run.exerciseOn() || run.attempts().length > 0);
        this.score.setVisible(shown);
        if (run) {
            const text = ExerciseMarks.score(this.language, run);
            this.score.setText(text);
            this.score.setSpoken(text);
        }
    }

    private enableReportItems(): void {
        const begun = this.runNow?.runBegun() ?? false;
        this.menuAction("reportSave").setEnabled(begun);
        this.menuAction("reportPrint").setEnabled(begun);
    }

    private report(): void {
        if (this.runNow?.runBegun())
            this.requests?.report();
    }

    private flipCell(cell: number): void {
        const run = this.runNow;
        if (!run || !run.prediction() || cell > run.entries().k)
            return;
        run.flipCell(cell);
        this.view.showCells();
    }

    private flipOutput(): void {
        const run = this.runNow;
        if (!run || !run.prediction())
            return;
        run.flipOutput();
        this.view.showCells();
    }

    private clickCell(cell: number, withControl: boolean): void {
        const run = this.runNow;
        if (!run)
            return;
        if (run.prediction() && !withControl) {
            this.flipCell(cell);
            return;
        }
        if (run.runBegun())
            this.requests?.cell(cell);
    }

    // A new start keeps the checks; new contents would make a run they were
    // not made on.
    private async refuseOnceRunBegun(): Promise<boolean> {
        if (!this.runNow || (!this.runNow.runBegun() && !ExerciseMarks.holdsChecks(this.runNow)))
            return false;
        await showMessage(this.language, this,
            this.language.tr("CircuitWindow", "Начальные условия не могут быть изменены в процессе работы программы."));
        return true;
    }

    private async setAllOnes(): Promise<void> {
        if (await this.refuseOnceRunBegun())
            return;
        const entries = this.entries();
        for (let i = 0; i < entries.k; ++i)
            entries.initialCells[i] = 1;
        this.takeInitialCells();
    }

    private async openUserSet(): Promise<void> {
        if (!(await this.refuseOnceRunBegun()))
            this.requests?.userSet();
    }
}

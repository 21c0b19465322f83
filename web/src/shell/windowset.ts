// How the site hangs together, as the program does: the entry windows and
// the operation choice write g(x), a(x) and their degrees into the one
// shared state; the chosen circuit's window owns its run, made in the core
// from that state; the secondary windows of a circuit read its run and
// return to it. Every window is made from its design the first time it is
// needed and kept; exactly one is visible at a time.

interface WindowSetInput {
    core: LscCore;
    designs: Designs;
    language: Language;
    pictures: HelpPictures;
    build: BuildInfo;
    page: HTMLElement;
    switchLanguage(code: LanguageCode): void;
}

function emptyEntries(): Entries {
    return { k: 0, n: 0, g: Array(kMaxDegree + 1).fill(0), a: Array(kMaxDegree + 1).fill(0),
        initialCells: Array(kMaxDegree + 1).fill(0) };
}

class WindowSet {
    readonly state: Entries = emptyEntries();
    private readonly forms = new Map<string, Form>();
    private readonly circuits: CircuitInfo[];
    private readonly report: ReportPage;
    private taskTitle = "";
    private shown: Form | null = null;

    constructor(private readonly input: WindowSetInput) {
        this.circuits = input.core.circuits();
        this.report = new ReportPage(input.language, input.page, input.build, () => this.shown?.showForm());
        acceptDroppedFiles((name, text) => this.openTaskText(name, text, this.shown));
        // A link to a task followed while the page is open.
        window.addEventListener("hashchange", () => {
            const task = taskInAddress();
            if (task !== null)
                void this.openTaskText("#task", task, this.shown);
        });
    }

    // The designed names of the windows, in the designed order.
    names(): string[] {
        return this.input.designs.index.windows;
    }

    // The start window, and the task the address gives, if any.
    async start(): Promise<void> {
        this.show(this.form(this.fixed.start));
        const task = taskInAddress();
        if (task !== null)
            await this.openTaskText("#task", task, this.form(this.fixed.start));
    }

    // The window of that designed name, made if it is not yet.
    form(name: string): Form {
        let form = this.forms.get(name);
        if (!form) {
            form = this.make(name);
            this.forms.set(name, form);
        }
        return form;
    }

    visibleForm(): Form | null {
        return this.shown;
    }

    private get fixed(): DesignIndex["fixed"] {
        return this.input.designs.index.fixed;
    }

    private roleOf(name: string): CircuitRoles | undefined {
        return this.input.designs.index.circuits.find((c) => c.window === name || c.diagram === name ||
            c.initialContents === name || c.help === name || Object.values(c.cells).includes(name));
    }

    private make(name: string): Form {
        const { designs, language, page, core, pictures, build } = this.input;
        const design = designOf<unknown>(designs, name);
        const fixed = this.fixed;
        switch (name) {
        case fixed.start: {
            const start = new StartWindow(design as WindowDesign<StartDesign>, language, page, pictures.start);
            start.requests = {
                enter: () => this.move(start, this.form(fixed.gEntry), "hide"),
                exit: () => this.exit(),
                openTask: () => void this.askTask(start),
                language: (code) => this.input.switchLanguage(code),
            };
            return start;
        }
        case fixed.gEntry:
        case fixed.aEntry: {
            const isG = name === fixed.gEntry;
            const entry = new PolynomialEntryWindow(design as WindowDesign<EntryDesign>, language, page, core,
                () => isG ? { degree: this.state.k, coefficients: this.state.g } : { degree: this.state.n, coefficients: this.state.a },
                (degree, coefficients) => {
                    if (isG) {
                        this.state.k = degree;
                        this.state.g = coefficients;
                    } else {
                        this.state.n = degree;
                        this.state.a = coefficients;
                    }
                });
            entry.requests = {
                accepted: () => this.move(entry, this.form(isG ? fixed.aEntry : fixed.choice)),
                back: () => this.move(entry, this.form(isG ? fixed.start : fixed.gEntry)),
                help: () => this.move(entry, this.form(isG ? fixed.gHelp : fixed.aHelp)),
                openTask: () => void this.askTask(entry),
            };
            return entry;
        }
        case fixed.choice: {
            const choice = new OperationChoiceWindow(design as WindowDesign<ChoiceDesign>, language, page, core, () => this.state);
            choice.requests = {
                back: () => this.move(choice, this.form(fixed.aEntry)),
                refused: () => this.move(choice, this.form(fixed.gEntry)),
                chosen: (circuit) => {
                    const roles = this.input.designs.index.circuits.find((c) => c.circuit === circuit)!;
                    this.move(choice, this.form(roles.window));
                    this.setUpCircuit(roles);
                },
            };
            return choice;
        }
        case fixed.gHelp:
        case fixed.aHelp: {
            const help = new SimpleHelpWindow(design as WindowDesign<SimpleHelpDesign>, language, page, pictures);
            help.onReturn = () => this.move(help, this.form(name === fixed.gHelp ? fixed.gEntry : fixed.aEntry));
            return help;
        }
        }
        const roles = this.roleOf(name);
        if (!roles)
            throw new Error(`no window ${name}`);
        const owner = () => this.form(roles.window) as CircuitWindow;
        if (name === roles.window)
            return this.makeCircuitWindow(design as WindowDesign<CircuitWindowDesign>, roles);
        if (name === roles.diagram) {
            const diagram = new TimingDiagramWindow(design as WindowDesign<DiagramDesign>, language, page);
            diagram.onReturn = () => this.move(diagram, owner());
            return diagram;
        }
        if (name === roles.initialContents) {
            const dialog = new InitialContentsDialog(design as WindowDesign<InitialContentsDesign>, language, page, () => this.state);
            dialog.onReturn = () => this.move(dialog, owner());
            return dialog;
        }
        if (name === roles.help) {
            const help = new TabbedHelpWindow(design as WindowDesign<TabbedHelpDesign>, language, page, pictures, build);
            help.onReturn = () => this.move(help, owner());
            return help;
        }
        const view = new StandardCellView(design as WindowDesign<CellViewDesign>, language, page);
        view.onReturn = () => this.move(view, owner());
        return view;
    }

    private makeCircuitWindow(design: WindowDesign<CircuitWindowDesign>, roles: CircuitRoles): CircuitWindow {
        const { language, page, core, designs } = this.input;
        const info = this.circuits.find((c) => c.name === roles.circuit)!;
        const window = new CircuitWindow(design, language, page, core, info, designs, () => this.state);
        window.requests = {
            cell: (cell) => {
                const k = this.state.k;
                const name = k === 1 ? roles.cells.onlyCell : cell === 1 ? roles.cells.firstCell
                    : cell === k ? roles.cells.lastCell : roles.cells.otherCell;
                const view = this.form(name) as StandardCellView;
                view.showCell(window.run!.cellView(cell));
                this.move(window, view);
            },
            diagram: () => {
                const diagram = this.form(roles.diagram) as TimingDiagramWindow;
                diagram.showRun(window.run!);
                this.move(window, diagram);
            },
            userSet: () => {
                const dialog = this.form(roles.initialContents) as InitialContentsDialog;
                this.move(window, dialog, "hide");
                dialog.showCells(this.state.k);
            },
            help: () => this.move(window, this.form(roles.help)),
            exit: () => this.exitCircuit(roles),
            otherCircuit: () => this.leaveCircuit(roles, this.form(this.fixed.choice)),
            report: () => void this.showReport(window),
            saveTask: () => this.saveTask(window),
        };
        return window;
    }

    // "close X, show Y", the step of most moves between windows.
    private move(from: Form, to: Form, how: "close" | "hide" = "close"): void {
        if (how === "close")
            from.closeForm();
        else
            from.hideForm();
        this.show(to);
    }

    private show(form: Form): void {
        this.shown = form;
        form.showForm();
    }

    private exit(): void {
        // The page cannot close itself; it goes back to its first look.
        location.hash = "";
        location.reload();
    }

    private setUpCircuit(roles: CircuitRoles): void {
        (this.form(roles.window) as CircuitWindow).setUp();
        (this.form(roles.diagram) as TimingDiagramWindow).setUp(this.state.k);
    }

    // The circuit window and its diagram closed, the next window shown, and
    // the run taken down; the initial contents cleared.
    private leaveCircuit(roles: CircuitRoles, next: Form): void {
        const window = this.form(roles.window) as CircuitWindow;
        const diagram = this.form(roles.diagram) as TimingDiagramWindow;
        window.closeForm();
        diagram.closeForm();
        this.show(next);
        window.resetRun();
        diagram.undoSetUp();
        this.state.initialCells.fill(0);
    }

    // From a circuit's window, or one it opened, or its report, back to
    // the circuit window, which is left for the operation choice before
    // `then`.
    private leaveForTask(here: Form, then: () => void): void {
        const roles = this.roleOf(here.name);
        if (!roles)
            return;
        const window = this.form(roles.window) as CircuitWindow;
        if (!this.report.element.hidden)
            this.report.hide();
        else if (here !== window)
            this.move(here, window);
        void window.leaving(() => {
            this.leaveCircuit(roles, this.form(this.fixed.choice));
            then();
        });
    }

    private exitCircuit(roles: CircuitRoles): void {
        this.leaveCircuit(roles, this.form(this.fixed.gEntry));
        Object.assign(this.state, emptyEntries());
        (this.form(this.fixed.gEntry) as PolynomialEntryWindow).resetToInitialLook();
        (this.form(this.fixed.aEntry) as PolynomialEntryWindow).resetToInitialLook();
        this.taskTitle = "";
        (this.form(roles.window) as CircuitWindow).setTaskTitle("");
    }

    private async askTask(from: Form): Promise<void> {
        const file = await pickTaskFile();
        if (file)
            await this.openTaskText(file.name, file.text, from);
    }

    // Reads the task and opens it from the window; nothing changes where it
    // cannot be read.
    async openTaskText(name: string, text: string, from: Form | null): Promise<void> {
        const { core, language } = this.input;
        const parsed = core.parseTask(text, name);
        const start = this.form(this.fixed.start);
        const here = from ?? start;
        if (parsed.refusal) {
            // Shown before the page is ready; closed when the user says.
            void showMessage(language, here, language.text(parsed.refusal.message));
            return;
        }
        // A task opens from the windows before any circuit; a circuit is
        // left for it as "Другая схема…" leaves it, asked where its checks
        // are not saved.
        const before = [this.fixed.start, this.fixed.gEntry, this.fixed.aEntry, this.fixed.choice];
        if (!before.includes(here.name)) {
            this.leaveForTask(here, () => void this.openTaskText(name, text, this.form(this.fixed.choice)));
            return;
        }
        const task = parsed.task!;
        Object.assign(this.state, JSON.parse(JSON.stringify(task.entries)) as Entries);
        this.taskTitle = task.title;
        (this.form(this.fixed.gEntry) as PolynomialEntryWindow).showHeld();
        (this.form(this.fixed.aEntry) as PolynomialEntryWindow).showHeld();
        for (const circuit of this.input.designs.index.circuits)
            (this.form(circuit.window) as CircuitWindow).setTaskTitle(task.title);
        const roles = task.circuit ? this.input.designs.index.circuits.find((c) => c.circuit === task.circuit) : undefined;
        this.move(here, this.form(roles ? roles.window : this.fixed.choice), here === start ? "hide" : "close");
        if (roles)
            this.setUpCircuit(roles);
    }

    private saveTask(window: CircuitWindow): void {
        const { core, language } = this.input;
        const text = core.writeTask({ circuit: window.circuit.name, entries: this.state, title: this.taskTitle });
        const untitled = language.format("WindowSet", "Задание — %1", language.text(window.circuit.title));
        download(validFileName(this.taskTitle || untitled, ".lsc", untitled), text, kTaskMime);
    }

    private async showReport(window: CircuitWindow): Promise<void> {
        const student = await askStudent(this.input.language, window);
        if (!student)
            return;
        window.hideForm();
        this.report.show(this.input.core, window, student, this.taskTitle);
        window.reportShown();
    }
}

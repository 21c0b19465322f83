// A first page that takes the road the designed windows will: the circuits
// from the registry, g(x) and a(x) typed in the entry grammar, the run
// pressed step by step, and every press in a table with the columns of
// lsc-trace's CSV. The designed windows take its place.

function element<K extends keyof HTMLElementTagNameMap>(
    tag: K,
    properties: Partial<HTMLElementTagNameMap[K]> = {},
): HTMLElementTagNameMap[K] {
    return Object.assign(document.createElement(tag), properties);
}

class FirstPage {
    private readonly languageButton = element("button", { id: "language", type: "button" });
    private readonly circuitLabel = element("label", { htmlFor: "circuit" });
    private readonly circuit = element("select", { id: "circuit" });
    private readonly g = element("input", { id: "g", autocomplete: "off", spellcheck: false });
    private readonly a = element("input", { id: "a", autocomplete: "off", spellcheck: false });
    private readonly accept = element("button", { id: "accept", type: "submit" });
    private readonly message = element("p", { id: "message" });
    private readonly runSection = element("section", { id: "run", hidden: true });
    private readonly progress = element("p", { id: "progress" });
    private readonly step = element("button", { id: "step", type: "button" });
    private readonly stepBack = element("button", { id: "stepBack", type: "button" });
    private readonly restart = element("button", { id: "restart", type: "button" });
    private readonly result = element("section", { id: "result" });
    private readonly table = element("table", { id: "presses" });
    private readonly rows = element("tbody");
    private readonly circuits: CircuitInfo[];
    private run: CoreRun | null = null;

    constructor(
        private readonly core: LscCore,
        private language: Language,
        root: HTMLElement,
    ) {
        this.circuits = core.circuits();
        this.message.setAttribute("role", "alert");
        this.progress.setAttribute("aria-live", "polite");
        const form = element("form", { id: "entries" });
        form.append(
            this.circuitLabel,
            this.circuit,
            FirstPage.labelled("g(x) =", this.g),
            FirstPage.labelled("a(x) =", this.a),
            this.accept,
            this.message,
        );
        form.addEventListener("submit", (event) => {
            event.preventDefault();
            this.start();
        });
        const controls = element("p");
        controls.append(this.step, this.stepBack, this.restart);
        this.table.append(element("thead"), this.rows);
        this.runSection.append(this.progress, controls, this.result, this.table);
        const header = element("header");
        header.append(this.languageButton);
        root.replaceChildren(header, form, this.runSection);

        this.languageButton.addEventListener("click", () => void this.switchLanguage());
        this.step.addEventListener("click", () => this.act((run) => run.press()));
        this.stepBack.addEventListener("click", () => this.act((run) => run.takeBack()));
        this.restart.addEventListener("click", () => this.act((run) => run.reset()));
        this.showTexts();
    }

    private static labelled(caption: string, input: HTMLInputElement): HTMLLabelElement {
        const label = element("label", { textContent: caption });
        label.append(input);
        return label;
    }

    private showTexts(): void {
        const tr = (context: string, source: string) => this.language.tr(context, source);
        document.documentElement.lang = this.language.code;
        // Written in both languages, so that either finds it.
        this.languageButton.textContent = "Язык / Language";
        // The designed caption ends in a blank, in both languages.
        this.circuitLabel.textContent = tr("Design", "Выбор операции ").trim();
        const chosen = this.circuit.value;
        this.circuit.replaceChildren(
            ...this.circuits.map((c) => element("option", { value: c.name, textContent: this.language.text(c.title) })),
        );
        if (chosen)
            this.circuit.value = chosen;
        this.accept.textContent = tr("Design", "Принять");
        this.step.textContent = tr("Design", "Шаг");
        this.stepBack.textContent = tr("CircuitWindow", "Шаг назад");
        this.restart.textContent = tr("CircuitWindow", "Начать заново");
        this.message.textContent = "";
        this.showRun();
    }

    private async switchLanguage(): Promise<void> {
        this.language = await Language.of(this.language.other());
        Language.remember(this.language.code);
        this.showTexts();
    }

    private start(): void {
        const g = this.core.parsePolynomial(this.g.value);
        const a = this.core.parsePolynomial(this.a.value);
        for (const [name, parse] of [["g(x)", g], ["a(x)", a]] as const) {
            if (parse.error) {
                this.refuse(`${name}: ${this.language.text(parse.error)}`);
                return;
            }
        }
        const entries = entriesOf(g.polynomial!, a.polynomial!);
        const circuit = this.circuit.value;
        const refusal = this.core.refusal(circuit, entries);
        if (refusal) {
            this.refuse(this.language.text(refusal));
            return;
        }
        this.message.textContent = "";
        this.run?.delete();
        this.run = new this.core.Run(circuit, entries);
        this.rows.replaceChildren();
        this.table.tHead!.replaceChildren(FirstPage.row("th", this.columns()));
        this.runSection.hidden = false;
        this.showRun();
        this.step.focus();
    }

    private refuse(text: string): void {
        this.message.textContent = text;
    }

    private act(action: (run: CoreRun) => void): void {
        if (!this.run)
            return;
        action(this.run);
        const presses = this.run.pressCount();
        while (this.rows.rows.length > presses)
            this.rows.lastElementChild!.remove();
        if (this.rows.rows.length < presses)
            this.rows.append(FirstPage.row("td", this.values()));
        this.showRun();
    }

    // The columns of lsc-trace's CSV: the press, the cells, the flip-flops
    // of every cell, and the circuit's own line.
    private columns(): string[] {
        const run = this.run!;
        const k = run.entries().k;
        const line = this.circuitInfo().line;
        const cells = FirstPage.cellNumbers(k);
        return [
            "press",
            "phase",
            "step",
            "input",
            ...cells.map((cell) => `cell${cell}`),
            "output",
            ...cells.flatMap((cell) => [`TT${cell}.1`, `TT${cell}.2`]),
            ...(line.eachCell ? cells.map((cell) => `${line.name}${cell}`) : [line.name]),
        ];
    }

    private values(): string[] {
        const run = this.run!;
        const record = run.pressRecord();
        const cells = FirstPage.cellNumbers(record.cells.length);
        const level = (high: boolean) => (high ? "1" : "0");
        return [
            record.press,
            record.phase,
            record.step,
            record.input,
            ...record.cells,
            record.output,
            ...cells.flatMap((cell) => [level(run.firstFlipFlop(cell)), level(run.secondFlipFlop(cell))]),
            ...(this.circuitInfo().line.eachCell ? cells : [0]).map((cell) => level(run.lineLevel(cell))),
        ].map(String);
    }

    private circuitInfo(): CircuitInfo {
        const name = this.run!.circuit();
        return this.circuits.find((c) => c.name === name)!;
    }

    private static cellNumbers(k: number): number[] {
        return Array.from({ length: k }, (_, i) => i + 1);
    }

    private static row(tag: "td" | "th", values: string[]): HTMLTableRowElement {
        const row = element("tr");
        row.append(...values.map((value) => element(tag, { textContent: value })));
        return row;
    }

    private showRun(): void {
        const run = this.run;
        if (!run)
            return;
        const message: CoreMessage =
            run.pressCount() > 0
                ? {
                      context: "ProgressLine",
                      source: "Шаг %1 из %2, фаза %3",
                      values: [run.stepCount(), run.stepsOfRun(), run.phase()].map(String),
                      inner: [],
                  }
                : {
                      context: "ProgressLine",
                      source: "Шаг %1 из %2",
                      values: [run.stepCount(), run.stepsOfRun()].map(String),
                      inner: [],
                  };
        this.progress.textContent = this.language.text(message);
        this.step.disabled = run.runEnded();
        this.stepBack.disabled = run.pressCount() === 0;
        const lines: string[] = [];
        if (run.runEnded()) {
            lines.push(`b(x) = ${this.core.formatPolynomial(run.resultTerms())}`);
            if (this.circuitInfo().leavesRemainder)
                lines.push(`r(x) = ${this.core.formatPolynomial(run.remainderTerms())}`);
        }
        this.result.replaceChildren(...lines.map((line) => element("p", { textContent: line })));
    }
}

// The task a circuit window runs, set around its designed client area,
// which keeps its size and controls: g(x) and a(x) above it; to its left
// the coefficients of a(x), the one fed at the latest step marked; to its
// right the coefficients of b(x) as the steps give them out, the latest
// marked; below it b(x) as far as it has come out, or, where the run ended
// in the exercise mode, the student's answer in its place.

const kTaskMargin = 8;
const kTaskColumnGap = 4;
const kTaskLineHeight = 20;
const kTaskTermGap = 24;

class TaskFrame {
    readonly answer: AnswerLine;
    private readonly g: Label;
    private readonly a: Label;
    private readonly input: CoefficientColumn;
    private readonly output: CoefficientColumn;
    private readonly result: Label;
    private readonly hint: Label;
    private readonly title: Label;
    private titleText = "";
    private run: CoreRun | null = null;

    constructor(private readonly form: Form, private readonly inner: HTMLElement, private readonly innerSize: Point,
        core: LscCore, private readonly language: Language, leavesRemainder: boolean) {
        const parent = form.client;
        this.title = new Label(parent, "taskTitle", [0, 0]);
        this.g = new Label(parent, "gPolynomial", [0, 0]);
        this.a = new Label(parent, "aPolynomial", [0, 0]);
        this.input = new CoefficientColumn(parent, {
            name: "aColumn", letter: "a", rows: kMaxDegree + 1, side: "left",
            markedNote: { context: "Design", source: "подан на вход" }, unknownNote: null,
        }, language);
        this.output = new CoefficientColumn(parent, {
            name: "bColumn", letter: "b", rows: kMaxRows, side: "right",
            markedNote: { context: "Design", source: "только что с выхода" },
            unknownNote: { context: "Design", source: "ещё не получен" },
        }, language);
        this.result = new Label(parent, "bPolynomial", [0, 0]);
        this.hint = new Label(parent, "exerciseHint", [0, 0]);
        this.hint.element.setAttribute("aria-live", "polite");
        this.answer = new AnswerLine(parent, core, language, leavesRemainder);
        this.takeDown();
    }

    // The task entered, for a run that has not begun.
    setUp(run: CoreRun): void {
        this.run = run;
        const task = run.entries();
        this.showPolynomial(this.g, "g(x)", PolynomialText.termsOf(task.g, task.k));
        this.showPolynomial(this.a, "a(x)", PolynomialText.termsOf(task.a, task.n));
        this.input.setHighest(task.n);
        for (let e = 0; e <= task.n; ++e)
            this.input.setCoefficient(e, task.a[e]);
        this.output.setHighest(run.stepsOfRun() - 1);
        for (const label of [this.g, this.a, this.result])
            label.setVisible(true);
        this.showRun();
    }

    showRun(): void {
        const run = this.run!;
        const n = run.entries().n;
        const made = run.stepCount();
        // Step s feeds a_(n+1-s); once a_0 is in, a circuit that goes on feeds 0.
        this.input.setMarked(made >= 1 && made <= n + 1 ? n + 1 - made : -1);
        // The output bit of step s is the coefficient of x^(S-s) in b(x) of
        // a run of S steps; the engine counts from the latest step.
        const steps = run.stepsOfRun();
        const notYetOut = steps - made;
        const terms = run.resultTerms().map((e) => e + notYetOut);
        for (let e = 0; e < steps; ++e)
            this.output.setCoefficient(e, e < notYetOut ? null : terms.includes(e) ? 1 : 0);
        this.output.setMarked(made >= 1 ? notYetOut : -1);
        let rich = PolynomialText.rich(terms);
        let spoken = PolynomialText.spoken(terms);
        if (notYetOut > 0) {
            rich = terms.length === 0 ? "…" : `${rich} + …`;
            spoken = terms.length === 0 ? "…" : `${spoken} + …`;
        }
        this.result.setRich(`b(x) = ${rich}`);
        this.result.setSpoken(`b(x) = ${spoken}`);
        // The answer takes the place of b(x), which would give it away; so
        // does, while the steps are predicted, what to do next.
        const answering = this.answer.wanted(run);
        this.answer.showAnswer(run);
        const setUp = this.g.isVisible();
        const predicting = run.exerciseOn() && !answering;
        this.output.setVisible(!run.exerciseOn() || run.answer() !== null);
        this.result.setVisible(setUp && !answering && !predicting);
        this.hint.setVisible(setUp && predicting);
        if (predicting) {
            this.hint.setText(this.language.tr("TaskFrame", run.prediction()
                ? "Предскажите ячейки и выход после шага (щелчок меняет бит) и нажмите «Шаг»"
                : "Нажмите «Шаг»: фаза 2 закончит шаг"));
        }
        this.place();
    }

    setTitle(title: string): void {
        this.titleText = title.replace(/\s+/g, " ").trim();
        this.place();
    }

    takeDown(): void {
        this.run = null;
        this.input.setHighest(-1);
        this.output.setHighest(-1);
        for (const label of [this.g, this.a, this.result, this.hint])
            label.setVisible(false);
        this.output.setVisible(true);
        this.answer.takeDown();
        this.place();
    }

    // The title, cut where it is longer than the line.
    private showTitle(width: number): void {
        this.title.setVisible(this.titleText !== "" && this.g.isVisible());
        this.title.setSpoken(this.titleText);
        let shown = this.titleText;
        while (shown && textWidth(shown, Fonts.dialog) > width)
            shown = shown.slice(0, -2) + "…";
        this.title.setText(shown);
    }

    private showPolynomial(label: Label, name: string, terms: number[]): void {
        label.setRich(`${name} = ${PolynomialText.rich(terms)}`);
        label.setSpoken(`${name} = ${PolynomialText.spoken(terms)}`);
    }

    // Everything around the client area, and the window sized to hold it.
    private place(): void {
        const titled = this.titleText && this.g.isVisible() ? kTaskLineHeight : 0;
        this.g.move(kTaskMargin, titled + Math.floor((kTaskLineHeight - this.g.height) / 2));
        this.a.move(kTaskMargin + Math.ceil(this.g.textWidth()) + kTaskTermGap, this.g.top);
        const top = titled + kTaskLineHeight;
        this.input.move(kTaskMargin, top);
        const innerLeft = this.input.right + 1 + kTaskColumnGap;
        this.inner.style.left = `${innerLeft}px`;
        this.inner.style.top = `${top}px`;
        const innerRight = innerLeft + this.innerSize[0] - 1;
        this.output.move(innerRight + 1 + kTaskColumnGap, top);
        const bottom = Math.max(top + this.innerSize[1] - 1, this.input.bottom, this.output.bottom);
        for (const label of [this.result, this.hint])
            label.move(kTaskMargin, bottom + 1 + Math.floor((kTaskLineHeight - label.height) / 2));
        this.answer.move(kTaskMargin, bottom + 1);
        const answering = this.answer.isVisible();
        // The b(x) column keeps its room while it waits for the answer.
        let right = this.output.right;
        if (answering)
            right = Math.max(right, this.answer.right);
        if (this.hint.isVisible())
            right = Math.max(right, this.hint.left + Math.ceil(this.hint.textWidth()) - 1);
        this.showTitle(right + 1 - kTaskMargin);
        this.title.move(kTaskMargin, Math.floor((kTaskLineHeight - this.title.height) / 2));
        this.form.setClientSize(right + 1 + kTaskMargin, bottom + 1 + (answering ? kAnswerHeight : kTaskLineHeight));
    }
}

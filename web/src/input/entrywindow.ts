// Entry of one polynomial over GF(2): its degree, stepped between 0 and 10,
// and a button per coefficient that flips it. Only the coefficients up to
// the degree can be clicked; lowering the degree keeps the values above it.
// Under them the whole polynomial can be typed on one line; the window
// grows to hold it.

interface EntryRequests {
    accepted(): void;
    back(): void;
    help(): void;
    openTask(): void;
}

class PolynomialEntryWindow extends Form {
    private readonly labels: Label[] = [];
    private readonly buttons: PushButton[] = [];
    private readonly clicks: number[] = Array(kMaxDegree + 1).fill(0);
    private readonly degreeDisplay: Panel;
    readonly field: PolynomialField;
    private readonly letter: string;
    requests: EntryRequests | null = null;

    constructor(private readonly entry: WindowDesign<EntryDesign>, language: Language, page: HTMLElement,
        core: LscCore, private readonly polynomial: () => { degree: number; coefficients: number[] },
        private readonly setPolynomial: (degree: number, coefficients: number[]) => void) {
        super(entry, language, page);
        const d = entry.design;
        this.letter = d.letter;
        // The designed client area, grown at the bottom for the typed line.
        const [width, height] = this.clientSize();
        this.setClientSize(width, Math.max(height, PolynomialField.reach(d.typed) + 6));
        const c = this.client;
        new Bevel(c, d.bevel.name, d.bevel.geometry);
        new Label(c, d.degreeCaption.name, [d.degreeCaption.geometry[0], d.degreeCaption.geometry[1]], language.design(d.degreeCaption.caption));
        this.degreeDisplay = new Panel(c, d.degreeDisplay.name, d.degreeDisplay.geometry);
        this.degreeDisplay.setHint(language.design(d.degreeDisplay.hint));
        this.degreeDisplay.element.setAttribute("role", "status");
        const down = new BitButton(c, d.degreeDown.name, d.degreeDown.geometry, "", "left");
        const up = new BitButton(c, d.degreeUp.name, d.degreeUp.geometry, "", "right");
        down.setHint(language.design(d.degreeDown.hint));
        up.setHint(language.design(d.degreeUp.hint));
        down.setSpoken(language.tr("PolynomialEntryWindow", "Уменьшить степень"));
        up.setSpoken(language.tr("PolynomialEntryWindow", "Увеличить степень"));
        down.clicked(() => this.changeDegree(-1));
        up.clicked(() => this.changeDegree(1));
        const accept = new PushButton(c, d.accept.name, d.accept.geometry, language.design(d.accept.caption));
        accept.setHint(language.design(d.accept.hint));
        accept.clicked(() => void this.accept());
        const back = new PushButton(c, d.back.name, d.back.geometry, language.design(d.back.caption));
        back.setHint(language.design(d.back.hint));
        back.clicked(() => this.requests?.back());
        for (let i = 0; i <= kMaxDegree; ++i) {
            const label = d.coefficientLabels[i];
            this.labels.push(new Label(c, label.name, [label.geometry[0], label.geometry[1]],
                language.format("PolynomialEntryWindow", "Коэффициент %1%2", d.letter, i)));
            const button = new PushButton(c, d.coefficientButtons[i].name, d.coefficientButtons[i].geometry, "0");
            button.clicked(() => this.toggle(i));
            this.buttons.push(button);
        }
        this.field = new PolynomialField(c, d.typed, d.letter, core, language);
        this.field.entered = (entered) => {
            this.setPolynomial(entered.degree, [...entered.coefficients]);
            this.showHeld();
        };
        // Enter on the line is "Принять", so that a task is entered by
        // keyboard alone.
        this.field.acceptRequested = () => void this.accept();
        this.menuAction("N1").triggered(() => this.requests?.help());
        this.menuAction("openTask").triggered(() => this.requests?.openTask());
        this.firstFocus = () => this.field.line.focus();
        this.resetToInitialLook();
    }

    // Degree 0, every coefficient "0", only coefficient 0 enabled.
    resetToInitialLook(): void {
        for (let i = 0; i <= kMaxDegree; ++i) {
            this.showCoefficient(i, 0);
            this.buttons[i].setEnabled(i === 0);
            this.labels[i].setEnabled(i === 0);
        }
        this.showDegree(0);
        this.field.showHeld(0, Array(kMaxDegree + 1).fill(0));
    }

    // The polynomial held in the shared state, as after it was typed.
    showHeld(): void {
        const { degree, coefficients } = this.polynomial();
        this.showDegree(degree);
        for (let i = 0; i <= kMaxDegree; ++i) {
            this.showCoefficient(i, coefficients[i]);
            this.buttons[i].setEnabled(i <= degree);
            this.labels[i].setEnabled(i <= degree);
            // The next click on a coefficient flips what it shows.
            this.clicks[i] = coefficients[i];
        }
        this.field.showHeld(degree, coefficients);
    }

    // Every coefficient's click count starts again from 0.
    protected override activated(): void {
        this.clicks.fill(0);
    }

    private showDegree(degree: number): void {
        this.degreeDisplay.setCaption(String(degree));
        this.degreeDisplay.setSpoken(this.language.format("PolynomialEntryWindow", "Степень %1(x): %2", this.letter, degree));
    }

    private showCoefficient(i: number, value: number): void {
        this.buttons[i].setText(String(value));
        this.buttons[i].setSpoken(this.language.format("PolynomialEntryWindow", "Коэффициент %1%2: %3", this.letter, i, value));
    }

    private changeDegree(step: number): void {
        const { degree, coefficients } = this.polynomial();
        const next = Math.min(Math.max(degree + step, 0), kMaxDegree);
        this.setPolynomial(next, coefficients);
        this.showDegree(next);
        // Down from degree 0 disables coefficient 1, so coefficient 0 stays.
        const changed = step > 0 ? next : next + 1;
        this.labels[changed].setEnabled(step > 0);
        this.buttons[changed].setEnabled(step > 0);
        this.field.showHeld(next, coefficients);
    }

    private toggle(i: number): void {
        const { degree, coefficients } = this.polynomial();
        ++this.clicks[i];
        coefficients[i] = this.clicks[i] % 2;
        this.setPolynomial(degree, coefficients);
        this.showCoefficient(i, coefficients[i]);
        this.field.showHeld(degree, coefficients);
    }

    private async accept(): Promise<void> {
        // A polynomial typed but not entered is entered first, or refused.
        if (!this.field.enterTyped())
            return;
        // All eleven coefficients count, also those above the degree.
        if (this.polynomial().coefficients.some((c) => c !== 0))
            this.requests?.accepted();
        else
            await showMessage(this.language, this, this.language.design(this.entry.design.nothingSetMessage));
    }
}

// A polynomial typed on one line, in the grammar of the trace and the task
// files, under the buttons of an entry window. It shows what the buttons
// hold; what is typed there is offered to them when the window takes it,
// and what cannot be read is refused with a message under the line, in the
// window, so that the text stays there to be mended. Enter on the line asks
// the window to take it.

class PolynomialField {
    readonly line: LineEdit;
    private readonly message: Label;
    private typed = false;
    entered: (polynomial: EnteredPolynomial) => void = () => undefined;
    acceptRequested: () => void = () => undefined;

    constructor(parent: HTMLElement, layout: EntryDesign["typed"], letter: string, private readonly core: LscCore,
        private readonly language: Language) {
        new Label(parent, layout.caption.name, [layout.caption.geometry[0], layout.caption.geometry[1]],
            language.design(layout.caption.caption));
        this.line = new LineEdit(parent, layout.line.name, layout.line.geometry);
        this.line.setPlaceholder(language.tr("PolynomialField", "x^3 + x + 1 или 1011"));
        this.line.setSpoken(language.format("PolynomialField", "Многочлен %1(x)", letter));
        this.line.setHint(language.design(layout.line.hint));
        this.line.input.addEventListener("keydown", (event) => {
            // Not to be taken for a click by the button that has the
            // keyboard once the window has gone on.
            if (event.key === "Enter") {
                event.preventDefault();
                this.acceptRequested();
            }
        });
        this.line.input.addEventListener("input", () => {
            this.typed = true;
            this.showMessage("");
        });
        this.message = new Label(parent, layout.message.name, [layout.message.geometry[0], layout.message.geometry[1]]);
        this.message.placeIn(layout.message.geometry, "left", "top");
        this.message.element.classList.add("wrapped");
        this.message.element.style.width = `${layout.message.geometry[2]}px`;
        this.message.setColour(Colours.darkRed);
        this.message.element.setAttribute("role", "alert");
        this.line.input.setAttribute("aria-describedby", this.messageId(layout));
        this.message.element.id = this.messageId(layout);
    }

    private messageId(layout: EntryDesign["typed"]): string {
        return `${layout.line.name}-${layout.caption.caption?.source ?? ""}-message`.replace(/[^A-Za-z0-9-]/g, "_");
    }

    // How far down the window its controls reach.
    static reach(layout: EntryDesign["typed"]): number {
        return Math.max(...[layout.caption, layout.line, layout.message].map((c) => c.geometry[1] + c.geometry[3]));
    }

    // The polynomial held, forgetting what was typed and the message.
    showHeld(degree: number, coefficients: number[]): void {
        const any = coefficients.slice(0, degree + 1).some((c) => c !== 0);
        this.line.setText(any ? this.core.polynomialText(degree, coefficients) : "");
        this.typed = false;
        this.showMessage("");
    }

    // Reads what was typed since the line last showed the polynomial held:
    // false where it was refused.
    enterTyped(): boolean {
        if (!this.typed)
            return true;
        const parse = this.core.parsePolynomial(this.line.text());
        if (parse.error) {
            // The first letter up, as the message stands on its own.
            const message = this.language.text(parse.error);
            this.showMessage(message.charAt(0).toUpperCase() + message.slice(1));
            return false;
        }
        this.entered(parse.polynomial!);
        return true;
    }

    private showMessage(message: string): void {
        this.message.setText(message);
    }
}

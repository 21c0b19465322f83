// The operation choice: one radio button for each circuit of the registry,
// as the designs place them. "Принять", or Enter on a circuit, runs the
// chosen circuit on the entries, or says why it may not and goes back to
// the g(x) entry.

interface ChoiceRequests {
    chosen(circuit: string): void;
    refused(): void;
    back(): void;
}

class OperationChoiceWindow extends Form {
    private readonly radios: { circuit: string; button: RadioButton }[] = [];
    requests: ChoiceRequests | null = null;

    constructor(design: WindowDesign<ChoiceDesign>, language: Language, page: HTMLElement,
        private readonly core: LscCore, private readonly entries: () => Entries) {
        super(design, language, page);
        const d = design.design;
        const group = make("span", "radiogroup", this.client);
        group.setAttribute("role", "radiogroup");
        group.setAttribute("aria-label", this.caption().trim());
        for (const choice of d.choices) {
            const button = new RadioButton(group, choice.name, choice.geometry, language.design(choice.caption), design.name);
            button.listenForOthers();
            this.radios.push({ circuit: choice.circuit, button });
        }
        group.addEventListener("keydown", (event) => this.keyOnCircuits(event));
        const accept = new PushButton(this.client, d.accept.name, d.accept.geometry, language.design(d.accept.caption));
        accept.setHint(language.design(d.accept.hint));
        accept.clicked(() => void this.accept());
        const back = new PushButton(this.client, d.back.name, d.back.geometry, language.design(d.back.caption));
        back.setHint(language.design(d.back.hint));
        back.clicked(() => this.requests?.back());
        this.radios[0].button.element.tabIndex = 0;
        this.firstFocus = () => (this.radios.find((r) => r.button.isChecked()) ?? this.radios[0]).button.focus();
    }

    // The arrows move between the circuits; Enter takes the one they are
    // on, as "Принять" does. On a button Enter presses it, as Space does.
    private keyOnCircuits(event: KeyboardEvent): void {
        if (event.key === "Enter") {
            // Not to be taken for a click by the control that has the
            // keyboard once the window has gone on.
            event.preventDefault();
            const on = this.radios.find((r) => r.button.element === document.activeElement);
            on?.button.setChecked(true);
            void this.accept();
            return;
        }
        const step = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1 }[event.key];
        if (!step)
            return;
        event.preventDefault();
        const at = this.radios.findIndex((r) => r.button.element === document.activeElement);
        const next = this.radios[(at + step + this.radios.length) % this.radios.length].button;
        next.setChecked(true);
        next.focus();
    }

    private async accept(): Promise<void> {
        // None chosen does nothing.
        const chosen = this.radios.find((r) => r.button.isChecked());
        if (!chosen)
            return;
        const refusal = this.core.refusal(chosen.circuit, this.entries());
        if (refusal) {
            await showMessage(this.language, this, this.language.text(refusal));
            this.requests?.refused();
            return;
        }
        this.requests?.chosen(chosen.circuit);
    }
}

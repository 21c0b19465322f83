// The dialog in which the user sets the initial content of each cell by
// clicking its button; each click flips it. Showing the dialog clears every
// cell; "Принять" returns to the circuit window with the contents set.

class InitialContentsDialog extends Form {
    private readonly buttons: PushButton[] = [];
    private readonly clicks: number[] = Array(10).fill(0);
    onReturn: () => void = () => undefined;

    constructor(design: WindowDesign<InitialContentsDesign>, language: Language, page: HTMLElement,
        private readonly entries: () => Entries) {
        super(design, language, page);
        const d = design.design;
        new Panel(this.client, d.bevel.name, d.bevel.geometry, "lowered");
        // Made in their tab order.
        for (const placed of d.buttons) {
            const cell = Number(placed.name.slice(6));
            const button = new PushButton(this.client, placed.name, placed.geometry, "0");
            button.clicked(() => this.toggle(cell));
            this.buttons[cell - 1] = button;
            this.showBit(cell, 0);
        }
        this.menuAction(design.menus[0].name!).triggered(() => this.onReturn());
    }

    // All buttons hidden and "0", the clicks and cells 1..k cleared.
    protected override activated(): void {
        for (let cell = 1; cell <= 10; ++cell) {
            this.buttons[cell - 1].setVisible(false);
            this.showBit(cell, 0);
        }
        this.clicks.fill(0);
        const entries = this.entries();
        for (let i = 0; i < entries.k; ++i)
            entries.initialCells[i] = 0;
    }

    showCells(k: number): void {
        for (let cell = 1; cell <= Math.min(k, 10); ++cell)
            this.buttons[cell - 1].setVisible(true);
        this.focusFirst();
    }

    private toggle(cell: number): void {
        const bit = ++this.clicks[cell - 1] % 2;
        this.showBit(cell, bit);
        this.entries().initialCells[cell - 1] = bit;
    }

    private showBit(cell: number, bit: number): void {
        const button = this.buttons[cell - 1];
        button.setText(String(bit));
        button.setSpoken(this.language.format("InitialContentsDialog", "Ячейка %1: %2", cell, bit));
    }
}

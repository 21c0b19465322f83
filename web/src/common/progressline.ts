// "Шаг 3 из 5, фаза 2" beside "Шаг": the steps made, the steps of the run
// and the phase of the latest press.

class ProgressLine {
    readonly label: Label;

    constructor(parent: HTMLElement, at: [number, number], private readonly language: Language) {
        this.label = new Label(parent, "progressLabel", at);
        this.label.element.setAttribute("aria-live", "polite");
    }

    // Before a run, the steps of a run of no cells.
    showProgressOf(run: CoreRun | null, stepsOfRun: number): void {
        const text = run && run.pressCount() > 0
            ? this.language.format("ProgressLine", "Шаг %1 из %2, фаза %3", run.stepCount(), run.stepsOfRun(), run.phase())
            : this.language.format("ProgressLine", "Шаг %1 из %2", run ? run.stepCount() : 0, run ? run.stepsOfRun() : stepsOfRun);
        this.label.setText(text);
    }
}

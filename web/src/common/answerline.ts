// Where the student writes the result of a run made in the exercise mode,
// two lines under the circuit. While the answer is due: "Ответ: b(x) =" and
// a field, "r(x) =" and a second field where the circuit leaves a
// remainder, "Проверить", and under them a hint or the message that
// refuses what was typed. Once the answer is given: what was written, each
// polynomial marked right or wrong, and under it the run's own result.

const kAnswerHeight = 40;
const kAnswerRow = 20;
const kAnswerGap = 4;

class AnswerLine extends Widget {
    private readonly due: HTMLElement;
    private readonly given: HTMLElement;
    private readonly product: LineEdit;
    private readonly remainder: LineEdit | null = null;
    private readonly message: Label;
    private readonly marks: Label;
    private readonly result: Label;
    private asking = false;
    private widest = 0;
    answered: (product: number[], remainder: number[]) => void = () => undefined;

    constructor(parent: HTMLElement, private readonly core: LscCore, private readonly language: Language,
        private readonly leavesRemainder: boolean) {
        super(make("span", ""), parent, "answerLine", "answer");
        this.due = make("span", "page", this.element);
        this.given = make("span", "page", this.element);
        let x = this.caption("answerCaption", language.tr("AnswerLine", "Ответ: b(x) ="), 0);
        this.product = this.field("productAnswer", "b", x, 150);
        x = this.product.right + 1 + 2 * kAnswerGap;
        let last = this.product;
        if (leavesRemainder) {
            x = this.caption("remainderCaption", "r(x) =", x);
            this.remainder = this.field("remainderAnswer", "r", x, 110);
            x = this.remainder.right + 1 + 2 * kAnswerGap;
            last = this.remainder;
            this.product.input.addEventListener("keydown", (event) => {
                if (event.key === "Enter") {
                    event.preventDefault();
                    event.stopPropagation();
                    this.remainder!.focus();
                }
            });
        }
        last.input.addEventListener("keydown", (event) => {
            if (event.key === "Enter") {
                event.preventDefault();
                event.stopPropagation();
                this.check();
            }
        });
        const button = new PushButton(this.due, "checkAnswer", [x, 0, 75, kAnswerRow], language.tr("Design", "Проверить"));
        button.clicked(() => this.check());
        this.widest = Math.max(this.widest, button.right + 1);
        this.message = new Label(this.due, "answerMessage", [0, kAnswerRow]);
        this.marks = new Label(this.given, "answerMarks", [0, 0]);
        this.result = new Label(this.given, "answerResult", [0, kAnswerRow]);
        this.setVisible(false);
    }

    wanted(run: CoreRun): boolean {
        return run.answerDue() || run.answer() !== null;
    }

    // The answer due or given, as the exercise stands; a fresh answer due
    // starts from empty fields and takes the keyboard.
    showAnswer(run: CoreRun): void {
        const due = run.answerDue();
        const fresh = due && !this.asking;
        this.asking = due;
        const answer = run.answer();
        this.setVisible(this.wanted(run));
        this.due.hidden = !due;
        this.given.hidden = answer === null;
        if (answer) {
            this.showGiven(run, answer);
        } else if (fresh) {
            this.product.setText("");
            this.remainder?.setText("");
            this.showMessage(this.language.tr("AnswerLine", "Запишите результат, например x^3 + x + 1, 1011 или 0, и нажмите Enter"), false);
            queueMicrotask(() => this.product.focus());
        }
        this.fit();
    }

    takeDown(): void {
        this.setVisible(false);
        this.asking = false;
    }

    focusField(): void {
        this.product.focus();
    }

    private caption(name: string, text: string, x: number): number {
        const label = new Label(this.due, name, [x, 0], text);
        label.move(x, Math.floor((kAnswerRow - label.height) / 2));
        return label.left + Math.ceil(label.textWidth()) + kAnswerGap;
    }

    private field(name: string, letter: string, x: number, width: number): LineEdit {
        const line = new LineEdit(this.due, name, [x, 0, width, kAnswerRow]);
        line.setSpoken(this.language.format("AnswerLine", "Ответ: %1(x)", letter));
        this.widest = Math.max(this.widest, line.right + 1);
        return line;
    }

    private fit(): void {
        let width = this.widest;
        for (const label of [this.message, this.marks, this.result]) {
            if (label.caption())
                width = Math.max(width, label.left + Math.ceil(label.textWidth()));
        }
        this.resize(width, kAnswerHeight);
    }

    private check(): void {
        const product = this.core.parseResult(this.product.text());
        if (product.error) {
            this.showMessage(`b(x): ${this.language.text(product.error)}`, true);
            this.product.focus();
            return;
        }
        let remainder: number[] = [];
        if (this.remainder) {
            const parsed = this.core.parseResult(this.remainder.text());
            if (parsed.error) {
                this.showMessage(`r(x): ${this.language.text(parsed.error)}`, true);
                this.remainder.focus();
                return;
            }
            remainder = parsed.terms!;
        }
        this.answered(product.terms!, remainder);
    }

    private written(letter: string, terms: number[]): { rich: string; spoken: string } {
        return { rich: `${letter}(x) = ${PolynomialText.rich(terms)}`, spoken: `${letter}(x) = ${PolynomialText.spoken(terms)}` };
    }

    private marked(letter: string, terms: number[], right: boolean): { rich: string; spoken: string } {
        const text = this.written(letter, terms);
        const mark = this.language.tr("AnswerLine", right ? "верно" : "неверно");
        const colour = right ? ExerciseMarks.right : ExerciseMarks.wrong;
        return { rich: `${text.rich} — <span style="color:${colour}">${mark}</span>`, spoken: `${text.spoken}, ${mark}` };
    }

    private showGiven(run: CoreRun, answer: ExerciseAnswer): void {
        const highestFirst = (terms: number[]) => [...terms].sort((a, b) => b - a);
        let marks = this.marked("b", answer.product, answer.productRight);
        let result = this.written("b", highestFirst(run.resultTerms()));
        if (this.leavesRemainder) {
            const remainder = this.marked("r", answer.remainder, answer.remainderRight);
            marks = { rich: `${marks.rich}; ${remainder.rich}`, spoken: `${marks.spoken}; ${remainder.spoken}` };
            const made = this.written("r", highestFirst(run.remainderTerms()));
            result = { rich: `${result.rich}, ${made.rich}`, spoken: `${result.spoken}, ${made.spoken}` };
        }
        // An answer after the first is kept, but only the first counts.
        const answerText = this.language.tr("AnswerLine", answer.retake ? "Ответ (повтор): %1" : "Ответ: %1");
        this.marks.setRich(answerText.replace("%1", marks.rich));
        this.marks.setSpoken(answerText.replace("%1", marks.spoken));
        const resultText = this.language.tr("AnswerLine", "Результат схемы: %1");
        this.result.setRich(resultText.replace("%1", result.rich));
        this.result.setSpoken(resultText.replace("%1", result.spoken));
    }

    private showMessage(text: string, refusal: boolean): void {
        this.message.setText(text);
        this.message.setSpoken(text);
        this.message.setColour(refusal ? ExerciseMarks.wrong : Colours.darkGray);
        this.message.element.setAttribute("role", refusal ? "alert" : "status");
    }
}

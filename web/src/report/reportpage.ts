// The report of a run as a page to print on A4, with the content of the
// program's report: the program, the date, the student and the group; the
// task; the circuit as its window shows it at the present press; the
// table of presses up to it; the timing diagram; once the run has ended the
// result with its check worked out in GF(2) apart from the circuit; and a
// run made in "Проверь себя" its score, its predictions and its answer.
// The run is replayed from the entries by a run of the report's own, so
// that the user's run is left as it is. The browser's "Save as PDF" makes
// the file.

interface Student {
    name: string;
    group: string;
}

const kStudentKey = "lsc.student";

function rememberedStudent(): Student {
    try {
        const kept = JSON.parse(localStorage.getItem(kStudentKey) ?? "null") as Partial<Student> | null;
        return { name: String(kept?.name ?? ""), group: String(kept?.group ?? "") };
    } catch {
        return { name: "", group: "" };
    }
}

function rememberStudent(student: Student): void {
    try {
        localStorage.setItem(kStudentKey, JSON.stringify(student));
    } catch {
        // A browser that keeps nothing for the page asks again next time.
    }
}

function escapeHtml(text: string): string {
    return text.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]!);
}

// The name and the group, asked over the window; null where the user
// cancels.
function askStudent(language: Language, over: Form): Promise<Student | null> {
    return new Promise((done) => {
        const shade = make("span", "shade", over.frame);
        const box = make("form", "messagebox student", shade);
        box.setAttribute("role", "dialog");
        box.setAttribute("aria-modal", "true");
        box.setAttribute("aria-label", language.tr("StudentDialog", "Отчёт"));
        box.dataset.name = "studentDialog";
        const remembered = rememberedStudent();
        const field = (caption: string, spoken: string, value: string, name: string) => {
            const label = make("label", "field", box);
            const text = make("span", "", label);
            const cleaned = language.tr("Design", caption).replace("&", "");
            text.textContent = cleaned;
            const input = make("input", "", label);
            input.name = name;
            input.value = value;
            input.autocomplete = "off";
            input.setAttribute("aria-label", language.tr("Design", spoken));
            return input;
        };
        const name = field("&Фамилия, имя:", "Фамилия, имя", remembered.name, "studentName");
        const group = field("&Группа:", "Группа", remembered.group, "studentGroup");
        const buttons = make("span", "buttons", box);
        const ok = make("button", "", buttons);
        ok.type = "submit";
        ok.textContent = language.tr("Design", "ОК");
        const cancel = make("button", "", buttons);
        cancel.type = "button";
        cancel.textContent = language.tr("Design", "Отмена");
        const close = (student: Student | null) => {
            shade.remove();
            over.focusFirst();
            done(student);
        };
        box.addEventListener("submit", (event) => {
            event.preventDefault();
            const student = { name: name.value.trim(), group: group.value.trim() };
            rememberStudent(student);
            close(student);
        });
        cancel.addEventListener("click", () => close(null));
        box.addEventListener("keydown", (event) => {
            event.stopPropagation();
            if (event.key === "Escape")
                close(null);
        });
        name.focus();
    });
}

class ReportPage {
    readonly element: HTMLElement;
    private readonly sheet: HTMLElement;

    private record: { name: string; text: string } | null = null;

    constructor(private readonly language: Language, page: HTMLElement, private readonly build: BuildInfo,
        private readonly back: () => void) {
        this.element = make("section", "report", page);
        this.element.hidden = true;
        this.element.setAttribute("aria-label", language.tr("StudentDialog", "Отчёт"));
        const tools = make("span", "reporttools", this.element);
        const print = make("button", "", tools);
        print.type = "button";
        print.dataset.name = "printReport";
        print.textContent = language.tr("Design", "Печать…").replace("…", "");
        print.addEventListener("click", () => window.print());
        // The record of the run, which the program's report carries inside
        // its file, as a file of its own for the grader.
        const record = make("button", "", tools);
        record.type = "button";
        record.dataset.name = "saveRecord";
        record.textContent = `${language.tr("ReportLayout", "Запись работы")} (.lsc-run)`;
        record.addEventListener("click", () => {
            if (this.record)
                download(this.record.name, this.record.text, "text/plain");
        });
        const leave = make("button", "", tools);
        leave.type = "button";
        leave.dataset.name = "leaveReport";
        leave.textContent = language.tr("Design", "Вернуться");
        leave.addEventListener("click", () => this.hide());
        this.element.addEventListener("keydown", (event) => {
            if (event.key === "Escape")
                this.hide();
        });
        this.sheet = make("article", "sheet", this.element);
    }

    hide(): void {
        this.element.hidden = true;
        document.body.classList.remove("reporting");
        this.back();
    }

    // The report of the run of the window where it stands.
    show(core: LscCore, window: CircuitWindow, student: Student, task: string): void {
        const run = window.run!;
        const circuit = window.circuit;
        const tr = (context: string, source: string, ...values: (string | number)[]) =>
            this.language.format(context, source, ...values);
        const entries = run.entries();
        const replay = new core.Run(circuit.name, entries);
        const presses: PressRecord[] = [];
        while (replay.pressCount() < run.pressCount()) {
            replay.press();
            presses.push(replay.pressRecord());
        }
        const title = this.language.text(circuit.title);
        const saved = new Date();
        const two = (n: number) => String(n).padStart(2, "0");
        const day = `${two(saved.getDate())}.${two(saved.getMonth() + 1)}.${saved.getFullYear()}`;
        const time = `${two(saved.getHours())}:${two(saved.getMinutes())}`;
        const html: string[] = [];
        const paragraph = (text: string) => html.push(`<p>${text}</p>`);
        html.push(`<h1>${escapeHtml(this.language.tr("ReportDocument", "Линейные переключательные схемы"))}</h1>`);
        paragraph(escapeHtml(tr("ReportDocument", "Отчёт о работе схемы, %1", `${day} ${time}`)));
        if (task.trim())
            paragraph(escapeHtml(tr("ReportDocument", "Задание: %1", task.trim())));
        if (student.name)
            paragraph(escapeHtml(tr("ReportDocument", "Студент: %1", student.name)));
        if (student.group)
            paragraph(escapeHtml(tr("ReportDocument", "Группа: %1", student.group)));
        html.push(`<h2>${escapeHtml(title)}</h2>`);
        paragraph(`g(x) = ${PolynomialText.rich(PolynomialText.termsOf(entries.g, entries.k))}, k = ${entries.k}`);
        paragraph(`a(x) = ${PolynomialText.rich(PolynomialText.termsOf(entries.a, entries.n))}, n = ${entries.n}`);
        const initial = entries.initialCells.slice(0, entries.k).join(" ");
        paragraph(escapeHtml(entries.k === 1 ? tr("ReportLayout", "Начальное содержимое ячейки 1: %1", initial)
            : tr("ReportLayout", "Начальное содержимое ячеек 1–%1: %2", entries.k, initial)));
        paragraph(escapeHtml(tr("ReportDocument", replay.runEnded() ? "Нажатий «Шаг»: %1, работа схемы закончена"
            : "Нажатий «Шаг»: %1, работа схемы ещё не закончена, результата пока нет", replay.pressCount())));
        html.push(`<h2>${escapeHtml(tr("ReportDocument", "Схема после нажатия %1", replay.pressCount()))}</h2>`);
        html.push(`<figure class="circuit"></figure>`);
        html.push(`<h2>${escapeHtml(this.language.tr("ReportLayout", "Таблица нажатий «Шаг»"))}</h2>`);
        html.push(this.pressTable(entries.k, presses));
        html.push(`<h2>${escapeHtml(this.language.tr("ReportLayout", "Временная диаграмма"))}</h2>`);
        html.push(`<figure class="chart"></figure>`);
        if (replay.runEnded())
            html.push(this.result(core, circuit, entries, replay));
        const score = run.score();
        if (ExerciseMarks.holdsChecks(run))
            html.push(this.exercise(run, circuit));
        const record = { program: this.build.program, saved: ReportPage.iso(saved), student: student.name,
            group: student.group, title: task.trim() };
        html.push(`<h2>${escapeHtml(this.language.tr("ReportLayout", "Запись работы"))}</h2>`);
        paragraph(escapeHtml(tr("ReportLayout", "Версия программы: %1. Сохранено: %2.", record.program,
            `${day} ${time}:${two(saved.getSeconds())}`)));
        if (run.attempts().length > 0)
            paragraph(escapeHtml(tr("ReportLayout", "Проверок прогнозов: %1, из них повторов: %2.", run.attempts().length,
                score.retakes)));
        // The name the browser offers to save the page under is its title.
        const name = ReportPage.reportName(core, this.language, title, task, student.name);
        const fallback = this.language.tr("ReportActions", "Отчёт");
        this.record = { name: validFileName(name, ".lsc-run", fallback), text: run.runRecord(record) };
        this.sheet.innerHTML = html.join("");
        this.sheet.querySelector("figure.circuit")!.append(ReportPage.snapshot(window.view.element));
        this.sheet.querySelector("figure.chart")!.append(this.chart(replay, window.lineName));
        replay.delete();
        document.title = validFileName(name, "", fallback);
        this.element.hidden = false;
        document.body.classList.add("reporting");
        ScreenFit.fitPage(this.element);
        (this.element.querySelector("button") as HTMLButtonElement).focus({ preventScroll: true });
    }

    // The moment in ISO 8601 with its offset from UTC, as a record keeps it.
    private static iso(moment: Date): string {
        const two = (n: number) => String(Math.floor(Math.abs(n))).padStart(2, "0");
        const offset = -moment.getTimezoneOffset();
        const sign = offset >= 0 ? "+" : "-";
        return `${moment.getFullYear()}-${two(moment.getMonth() + 1)}-${two(moment.getDate())}T${two(moment.getHours())}:` +
            `${two(moment.getMinutes())}:${two(moment.getSeconds())}${sign}${two(offset / 60)}:${two(offset % 60)}`;
    }

    // Who and what the report is for: the task's title, or "Отчёт — " and
    // the circuit's title, and the student where the title does not name
    // them already, by the core's rule for names: "Вариант 07 — Иванов Пётр".
    private static reportName(core: LscCore, language: Language, circuit: string, task: string,
        student: string): string {
        const what = task.trim() || language.format("ReportText", "Отчёт — %1", circuit);
        const who = student.trim();
        return !who || core.nameHeldIn(what, who) ? what
            : language.format("ReportText", "%1 — %2", what, who);
    }

    private pressTable(k: number, presses: PressRecord[]): string {
        const tr = (source: string) => escapeHtml(this.language.tr("PressTable", source));
        const cells = Array.from({ length: k }, (_, i) => `<th scope="col">${i + 1}</th>`).join("");
        const head = `<thead><tr><th rowspan="2" scope="col">${tr("Нажатие")}</th><th rowspan="2" scope="col">${tr("Шаг")}</th>` +
            `<th rowspan="2" scope="col">${tr("Фаза")}</th><th rowspan="2" scope="col">${tr("Вход")}</th>` +
            `<th colspan="${k}" scope="colgroup">${tr("Ячейки")}</th><th rowspan="2" scope="col">${tr("Выход")}</th></tr>` +
            `<tr>${cells}</tr></thead>`;
        const rows = presses.map((p) => `<tr><td>${p.press}</td><td>${p.step}</td><td>G${p.phase}</td><td>${p.input}</td>` +
            p.cells.map((c) => `<td>${c}</td>`).join("") + `<td>${p.output}</td></tr>`).join("");
        return `<table class="presses">${head}<tbody>${rows}</tbody></table>`;
    }

    private result(core: LscCore, circuit: CircuitInfo, entries: Entries, run: CoreRun): string {
        const tr = (source: string, ...values: (string | number)[]) => this.language.format("ReportLayout", source, ...values);
        const b = run.resultTerms();
        const r = run.remainderTerms();
        const parts = [`<h2>${escapeHtml(tr("Результат"))}</h2>`, `<p>b(x) = ${PolynomialText.rich(b)}</p>`];
        if (circuit.leavesRemainder)
            parts.push(`<p>r(x) = ${PolynomialText.rich([...r].reverse())}</p>`);
        const check = core.checkResult(circuit.name, entries, b, r);
        const text = ReportPage.checkText(this.language, circuit, entries, check);
        parts.push(`<p>${escapeHtml(tr("Проверка по правилам арифметики GF(2), вычисленная независимо от схемы:"))}</p>`);
        parts.push(`<p>${text.left} = ${PolynomialText.rich(check.left)}</p>`, `<p>${text.right} = ${PolynomialText.rich(check.right)}</p>`);
        const equality = this.language.tr("ReportLayout", check.holds ? "<b>Равенство %1 = %2 выполняется.</b>"
            : "<b>Равенство %1 = %2 НЕ выполняется.</b>");
        parts.push(`<p>${equality.replace("%1", text.left).replace("%2", text.right)}</p>`);
        if (text.note)
            parts.push(`<p>${text.note}</p>`);
        return parts.join("");
    }

    // What the check states, by the circuit's relation, as the program's
    // report states it.
    private static checkText(language: Language, circuit: CircuitInfo, entries: Entries, check: ResultCheck):
        { left: string; right: string; note: string } {
        const n = entries.n;
        const initial = check.contents.length > 0;
        const lifted = `${PolynomialText.power(n + 1)}·c(x)`;
        const tr = (source: string) => language.tr("ResultCheckText", source);
        // What the circuit takes in, and the share of the contents that adds
        // to the product or to what the register takes in.
        let input = "a(x)";
        let share = "";
        let role: string;
        switch (circuit.relation.contents) {
        case "aboveInput":
            if (initial)
                input = `a(x) + ${lifted}`;
            role = check.truncated
                ? tr("Оно входит в схему как коэффициенты a(x) выше a<sub>%1</sub>. Схема выдаёт n + k + 1 = %2 младших членов произведения.")
                    .replace("%1", String(n)).replace("%2", String(check.keptTerms))
                : tr("Оно входит в схему как коэффициенты a(x) выше a<sub>%1</sub>.").replace("%1", String(n));
            break;
        case "addedToProduct":
            if (initial)
                share = lifted;
            role = tr("Умноженное на %1, оно прибавляется к произведению a(x)·g(x).").replace("%1", PolynomialText.power(n + 1));
            break;
        case "addedToShiftedInput":
            if (initial)
                share = lifted;
            role = tr("Умноженное на %1, оно прибавляется к %2·a(x), которое делит регистр.")
                .replace("%1", PolynomialText.power(n + 1)).replace("%2", PolynomialText.power(entries.k));
            break;
        }
        const inBrackets = input !== "a(x)" ? `(${input})` : input;
        const plusShare = share ? ` + ${share}` : "";
        let left: string;
        let right: string;
        let note = "";
        switch (circuit.relation.operation) {
        case "quotient":
            left = "b(x)·g(x) + r(x)";
            right = input + plusShare;
            break;
        case "product":
            left = "b(x)";
            right = `${inBrackets}·g(x)${plusShare}`;
            if (check.truncated)
                right += ` mod ${PolynomialText.power(check.keptTerms)}`;
            break;
        case "codeword": {
            const shifted = `${PolynomialText.power(entries.k)}·${inBrackets}`;
            left = "b(x)";
            right = `${shifted} + r(x)`;
            const registered = share ? `(${shifted}${plusShare})` : shifted;
            const codeword = `b(x)${plusShare}`;
            const checkBits = tr("Проверочные биты: r(x) = %1 mod g(x) = %2.")
                .replace("%1", registered).replace("%2", PolynomialText.rich(check.checkBits));
            const rest = check.codewordRest.length === 0
                ? tr("g(x) делит %1: остаток от деления равен 0.").replace("%1", codeword)
                : tr("g(x) не делит %1: остаток от деления равен %2.").replace("%1", codeword)
                    .replace("%2", PolynomialText.rich(check.codewordRest));
            note = `${checkBits} ${rest}`;
            break;
        }
        }
        if (!initial)
            return { left, right, note };
        const contents = tr("c(x) = %1 — начальное содержимое ячеек: ячейка i задаёт коэффициент при x<sup>i−1</sup>. %2")
            .replace("%1", PolynomialText.rich(check.contents)).replace("%2", role);
        return { left, right, note: note ? `${note} ${contents}` : contents };
    }

    // The score, every check in the order made, with a last column that
    // marks the retakes where there are any, and every answer, those after
    // the first marked as retakes.
    private exercise(run: CoreRun, circuit: CircuitInfo): string {
        const tr = (context: string, source: string) => escapeHtml(this.language.tr(context, source));
        const k = run.entries().k;
        const parts = [`<h2>${tr("ReportLayout", "Проверь себя")}</h2>`, `<p>${escapeHtml(ExerciseMarks.score(this.language, run))}</p>`];
        const attempts = run.attempts();
        if (attempts.length > 0) {
            const retakes = run.score().retakes > 0;
            const cells = Array.from({ length: k }, (_, i) => `<th scope="col">${i + 1}</th>`).join("");
            const bit = (predicted: number, made: number) =>
                predicted === made ? `<td>${predicted}</td>` : `<td class="wrong">${predicted} (${made})</td>`;
            const rows = attempts.map((check) => `<tr><td>${check.step}</td>` +
                check.predicted.cells.map((c, i) => bit(c, check.made.cells[i])).join("") +
                bit(check.predicted.output, check.made.output) +
                `<td>${tr("PredictionTable", check.wholeRight ? "да" : "нет")}</td>` +
                (retakes ? `<td>${check.retake ? tr("PredictionTable", "повтор") : ""}</td>` : "") + "</tr>").join("");
            parts.push(`<table class="predictions"><thead><tr><th rowspan="2" scope="col">${tr("PredictionTable", "Шаг")}</th>` +
                `<th colspan="${k + 1}" scope="colgroup">${tr("PredictionTable", "Прогноз")}</th>` +
                `<th rowspan="2" scope="col">${tr("PredictionTable", "Верно")}</th>` +
                (retakes ? `<th rowspan="2" scope="col">${tr("PredictionTable", "Повтор")}</th>` : "") + "</tr>" +
                `<tr>${cells}<th scope="col">${tr("PredictionTable", "Выход")}</th></tr></thead><tbody>${rows}</tbody></table>`);
        }
        const source = (retake: boolean, right: boolean) => right
            ? (retake ? "Ответ (повтор): %1 = %2 — верно" : "Ответ: %1 = %2 — верно")
            : (retake ? "Ответ (повтор): %1 = %2 — неверно, %1 = %3" : "Ответ: %1 = %2 — неверно, %1 = %3");
        const line = (retake: boolean, name: string, written: number[], right: boolean, made: number[]) => {
            const text = this.language.tr("ReportLayout", source(retake, right));
            return `<p>${text.split("%1").join(name).replace("%2", PolynomialText.rich(written)).replace("%3", PolynomialText.rich(made))}</p>`;
        };
        for (const answer of run.answers()) {
            parts.push(line(answer.retake, "b(x)", answer.product, answer.productRight, run.resultTerms()));
            if (circuit.leavesRemainder)
                parts.push(line(answer.retake, "r(x)", answer.remainder, answer.remainderRight, [...run.remainderTerms()].reverse()));
        }
        return parts.join("");
    }

    // The circuit as its window shows it: its drawing and its labels.
    private static snapshot(view: HTMLElement): HTMLElement {
        const copy = view.cloneNode(true) as HTMLElement;
        const from = view.querySelectorAll("canvas");
        copy.querySelectorAll("canvas").forEach((canvas, i) => {
            canvas.width = from[i].width;
            canvas.height = from[i].height;
            canvas.getContext("2d")!.drawImage(from[i], 0, 0);
        });
        copy.querySelectorAll("[tabindex]").forEach((e) => e.removeAttribute("tabindex"));
        copy.setAttribute("aria-hidden", "true");
        return copy;
    }

    // The timing diagram of the run so far: the clock and the cells, the
    // circuit's own line where its diagram draws one, the input and the
    // output, the names of the rows and the press numbers.
    private chart(run: CoreRun, lineName: string | null): HTMLElement {
        const k = run.entries().k;
        const history = run.history();
        const columns = Math.min(history.count, PulseDiagram.maxColumns);
        const line = lineName !== null;
        const rows = PulseDiagram.inputRow(k, line) + 2;
        const width = 16 + 12 * columns + 8 + 40;
        const height = PulseDiagram.baseLineY(rows - 1) + 2 + PulseDiagram.numberHeight;
        const chart = make("span", "chart");
        chart.style.width = `${width}px`;
        chart.style.height = `${height}px`;
        const painter = new PixelPainter(make("canvas", "", chart), width, height, 2);
        painter.clear(Colours.light);
        PulseDiagram.paint(painter, history, k, line, Colours.light);
        const input = PulseDiagram.inputRow(k, line);
        for (let row = 0; row < rows; ++row) {
            painter.area({ x: 16, y: PulseDiagram.baseLineY(row), width: 12 * columns, height: 1 }, Colours.shadow);
            const name = line && row === PulseDiagram.lineRow(k) ? lineName
                : row < input ? PulseDiagram.rowName(row)
                : this.language.tr("PulseDiagram", row === input ? "Вход" : "Выход");
            new Label(chart, null, [16 + 12 * columns + 8, 8 + 16 * row], name);
        }
        PulseDiagram.numbers(chart, columns, PulseDiagram.baseLineY(rows - 1) + 2);
        return chart;
    }
}

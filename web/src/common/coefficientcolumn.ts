// The coefficients of a polynomial over GF(2) in a column under its name,
// beside the circuit, the highest power at the top: on each row the
// coefficient in blue, or nothing while it is not known, and on its far
// side from the circuit its power, x with the exponent raised. One row may
// be marked with the circuit's arrow head, pointing right, the way the bits
// flow. A column holds up to eleven rows; more share two columns evenly.

const kRowsPerColumn = 11;
const kMaxRows = 21;
const kTitleHeight = 16;
const kRowHeight = 16;
const kColumnWidth = 60;
const kPowerWidth = 24;
const kCoefficientWidth = 8;
const kColumnGapInside = 4;
const kMarkWidth = 10;
// The arrow head's point lies at the height of the middle of the digits.
const kDigitMiddle = 10;

interface CoefficientColumnDesign {
    name: string;
    letter: string;
    rows: number;
    side: "left" | "right"; // of the circuit
    markedNote: DesignText;
    unknownNote: DesignText | null;
}

interface ColumnRow {
    coefficient: Label;
    power: Label;
    exponent: Label;
    bit: number | null;
}

class CoefficientColumn extends Widget {
    private readonly title: Label;
    private readonly rows: ColumnRow[] = [];
    private readonly mark: HTMLCanvasElement;
    private highest = -1;
    private perColumn = 1;
    private marked = -1;

    constructor(parent: HTMLElement, private readonly design: CoefficientColumnDesign, private readonly language: Language) {
        super(make("span", ""), parent, design.name, "column");
        const layout = this.layout();
        this.title = new Label(this.element, null, [0, 0], `${design.letter}(x)`);
        this.title.setSpoken(language.format("CoefficientColumn", "Коэффициенты %1(x), сверху вниз от старшего", design.letter));
        this.titleBox = { x: Math.min(layout.power, layout.coefficient), y: 0, width: kPowerWidth + kColumnGapInside + kCoefficientWidth,
            height: kTitleHeight };
        for (let exponent = 0; exponent < Math.min(design.rows, kMaxRows); ++exponent) {
            const coefficient = new Label(this.element, `${design.letter}Coefficient${exponent}`, [0, 0]);
            coefficient.setColour(Colours.blue);
            const power = new Label(this.element, null, [0, 0], "x");
            const raised = new Label(this.element, null, [0, 0], String(exponent), Fonts.small8);
            power.element.setAttribute("aria-hidden", "true");
            raised.element.setAttribute("aria-hidden", "true");
            this.rows.push({ coefficient, power, exponent: raised, bit: null });
        }
        this.mark = make("canvas", "mark", this.element);
        this.mark.setAttribute("aria-hidden", "true");
        const painter = new PixelPainter(this.mark, kMarkWidth, 20, Math.max(1, Math.round(window.devicePixelRatio || 1)));
        paintArrowHead(painter, [0, 0], "right", Colours.shadow);
        this.setHighest(-1);
    }

    private readonly titleBox: PixelRect;

    // Rows for x^highest down to x^0, all unknown and none marked; none
    // for -1.
    setHighest(highest: number): void {
        this.highest = Math.min(highest, this.rows.length - 1);
        this.marked = -1;
        const rows = this.highest + 1;
        const columns = Math.max(1, Math.ceil(rows / kRowsPerColumn));
        const tallest = Math.ceil(rows / columns);
        this.perColumn = Math.max(tallest, 1);
        const layout = this.layout();
        const letterWidth = Math.round(textWidth("x", Fonts.dialog));
        // The exponent's foot at the top of the x.
        const letter = lineMetrics(Fonts.dialog);
        const raise = letter.descent + Math.round(xHeight(Fonts.dialog)) - 1;
        this.rows.forEach((row, exponent) => {
            const shown = exponent <= this.highest;
            const [x, y] = this.rowAt(exponent);
            row.coefficient.placeIn([x + layout.coefficient, y, kCoefficientWidth, kRowHeight], "left", "foot");
            const digits = String(exponent);
            const width = letterWidth + Math.round(textWidth(digits, Fonts.small8));
            const left = x + layout.power + (this.design.side === "left" ? kPowerWidth - width : 0);
            row.power.move(left, y + kRowHeight - letter.height);
            row.exponent.move(left + letterWidth, y + kRowHeight - raise - lineMetrics(Fonts.small8).ascent);
            for (const label of [row.coefficient, row.power, row.exponent])
                label.setVisible(shown);
            this.setCoefficient(exponent, null);
        });
        const titleWidth = Math.round(this.title.textWidth());
        this.title.move(this.design.side === "left" ? this.titleBox.x + this.titleBox.width - titleWidth : this.titleBox.x, 0);
        this.title.setVisible(this.highest >= 0);
        this.resize(columns * kColumnWidth, kTitleHeight + tallest * kRowHeight);
        this.showMark();
    }

    setCoefficient(exponent: number, bit: number | null): void {
        const row = this.rows[exponent];
        row.bit = bit;
        row.coefficient.setText(bit === null ? "" : String(bit));
        this.speak(exponent);
    }

    setMarked(exponent: number): void {
        const before = this.marked;
        this.marked = exponent >= 0 && exponent <= this.highest ? exponent : -1;
        if (this.marked === before)
            return;
        if (before >= 0)
            this.speak(before);
        if (this.marked >= 0)
            this.speak(this.marked);
        this.showMark();
    }

    private layout(): { mark: number; power: number; coefficient: number } {
        if (this.design.side === "left")
            return { mark: kPowerWidth + 2 * kColumnGapInside + kCoefficientWidth, power: 0, coefficient: kPowerWidth + kColumnGapInside };
        return { mark: 0, power: kMarkWidth + 2 * kColumnGapInside + kCoefficientWidth, coefficient: kMarkWidth + kColumnGapInside };
    }

    // The top left corner of the row of x^exponent: the highest first.
    private rowAt(exponent: number): [number, number] {
        const index = this.highest - exponent;
        return [Math.floor(index / this.perColumn) * kColumnWidth, kTitleHeight + (index % this.perColumn) * kRowHeight];
    }

    private showMark(): void {
        this.mark.hidden = this.marked < 0;
        if (this.marked < 0)
            return;
        const [x, y] = this.rowAt(this.marked);
        this.mark.style.left = `${x + this.layout().mark}px`;
        this.mark.style.top = `${y + kDigitMiddle - arrowTip("right")[1]}px`;
    }

    private speak(exponent: number): void {
        const row = this.rows[exponent];
        const bit = row.bit === null ? this.language.design(this.design.unknownNote) : String(row.bit);
        const spoken = exponent === this.marked
            ? this.language.format("CoefficientColumn", "Коэффициент %1%2: %3, %4", this.design.letter, exponent, bit,
                this.language.design(this.design.markedNote))
            : this.language.format("CoefficientColumn", "Коэффициент %1%2: %3", this.design.letter, exponent, bit);
        row.coefficient.setSpoken(spoken);
    }
}

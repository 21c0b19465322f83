// Where a circuit window shows its bits and its result: the output bit
// after the last cell, the input bit, and at the end of the run the result
// polynomial as a line of X letters, each with its exponent in a small label
// raised to its right. A line holds ten terms; a two-line display continues
// on a second line.

const kTermsPerLine = 10;

interface LineLabels {
    text: Label;
    exponents: Label[];
}

class ResultDisplay {
    private readonly outputs: Label[] = [];
    private readonly input: Label;
    private readonly inputAt: Point;
    private readonly inputStep: Point;
    private readonly product: LineLabels[];
    private readonly remainder: LineLabels[];

    constructor(parent: HTMLElement, layout: CircuitViewDesign["result"], private readonly language: Language) {
        this.input = ResultDisplay.blue(parent, layout.input.name, layout.input.geometry);
        this.inputAt = [layout.input.geometry[0], layout.input.geometry[1]];
        this.inputStep = layout.inputStep;
        this.product = this.result(parent, layout.product);
        this.remainder = this.result(parent, layout.remainder);
        layout.outputNames.forEach((name, i) => {
            const label = ResultDisplay.blue(parent, name, [layout.firstOutput[0] + 40 * i, layout.firstOutput[1], 6, 13]);
            label.setVisible(false);
            this.outputs.push(label);
        });
        this.showStepBits(0, 0);
    }

    outputLabel(cell: number): Label {
        return this.outputs[cell - 1];
    }

    // Only the output label after cell k is visible; none for k = 0. The
    // input label stands where it does for cell k, for k = 0 as designed.
    setLastCell(k: number): void {
        this.outputs.forEach((label, i) => label.setVisible(i + 1 === k));
        const further = Math.max(0, k - 1);
        this.input.move(this.inputAt[0] + this.inputStep[0] * further, this.inputAt[1] + this.inputStep[1] * further);
    }

    showStepBits(outputBit: number, inputBit: number): void {
        for (const label of this.outputs) {
            label.setText(String(outputBit));
            label.setSpoken(this.language.format("ResultDisplay", "Выход: %1", outputBit));
        }
        this.input.setText(String(inputBit));
        this.input.setSpoken(this.language.format("ResultDisplay", "Вход: %1", inputBit));
    }

    showProduct(terms: number[]): void {
        ResultDisplay.show(this.product, "b(x)", terms);
    }

    showRemainder(terms: number[]): void {
        ResultDisplay.show(this.remainder, "r(x)", terms);
    }

    hidePolynomial(): void {
        ResultDisplay.hide(this.product);
        ResultDisplay.hide(this.remainder);
    }

    private static blue(parent: HTMLElement, name: string, geometry: Rect): Label {
        const label = new Label(parent, name, [geometry[0], geometry[1]], "0");
        label.setColour(Colours.blue);
        return label;
    }

    // The caption, the name and the lines of a result. Where a translation
    // makes the caption wider than its designed slot, the name and the
    // lines move right by as much.
    private result(parent: HTMLElement, layout: ResultDesign | null): LineLabels[] {
        if (!layout)
            return [];
        const caption = new Label(parent, layout.caption.name, [layout.caption.geometry[0], layout.caption.geometry[1]],
            this.language.design(layout.caption.caption));
        const shift = Math.max(0, Math.ceil(caption.textWidth()) - layout.caption.geometry[2]);
        new Label(parent, layout.name.name, [layout.name.geometry[0] + shift, layout.name.geometry[1]],
            this.language.design(layout.name.caption));
        return ResultDisplay.polynomial(parent, layout.lines, shift);
    }

    private static polynomial(parent: HTMLElement, lines: ResultLineDesign[], shift: number): LineLabels[] {
        const made = lines.map((line) => ({
            text: new Label(parent, line.name, [line.position[0] + shift, line.position[1]], line.caption, Fonts.serif11),
            exponents: line.exponents.map((name, t) => new Label(parent, name, [line.position[0] + shift, line.exponentTop],
                String(t), Fonts.small8)),
        }));
        // The line's name says the polynomial; its exponents are part of it.
        for (const line of made)
            line.exponents.forEach((e) => e.element.setAttribute("aria-hidden", "true"));
        ResultDisplay.hide(made);
        return made;
    }

    private static show(lines: LineLabels[], name: string, terms: number[]): void {
        const count = terms.length;
        // One line carries up to eleven terms; a second line the rest of up
        // to twenty-one.
        const capacity = lines.length === 1 ? kTermsPerLine + 1 : 2 * kTermsPerLine + 1;
        if (count === 0 || count > capacity)
            return;
        const twoLines = lines.length === 2 && count > kTermsPerLine;
        const onFirst = twoLines ? kTermsPerLine : count;
        lines[0].text.setText(Array(onFirst).fill("X").join(" + ") + (twoLines ? " +" : ""));
        lines[0].text.setSpoken(`${name} = ${PolynomialText.spoken(terms)}`);
        lines[0].text.setVisible(true);
        if (twoLines) {
            lines[1].text.setText(Array(count - kTermsPerLine).fill("+ X").join(" "));
            lines[1].text.setSpoken(`+ ${PolynomialText.spoken(terms.slice(kTermsPerLine))}`);
            lines[1].text.setVisible(true);
        }
        terms.forEach((exponent, t) => {
            const line = t < onFirst ? 0 : 1;
            const label = lines[line].exponents[line === 0 ? t : t - kTermsPerLine];
            label.setText(String(exponent));
            label.setVisible(true);
        });
        ResultDisplay.placeExponents(lines[0], onFirst);
        if (twoLines)
            ResultDisplay.placeExponents(lines[1], count - kTermsPerLine);
    }

    // Each exponent where its X ends as the line's own font writes it.
    private static placeExponents(line: LineLabels, terms: number): void {
        const text = line.text.caption();
        let x = -1;
        for (let t = 0; t < terms; ++t) {
            x = text.indexOf("X", x + 1);
            const exponent = line.exponents[t];
            exponent.move(line.text.left + Math.round(textWidth(text.slice(0, x + 1), Fonts.serif11)), exponent.top);
        }
    }

    private static hide(lines: LineLabels[]): void {
        for (const line of lines) {
            line.text.setVisible(false);
            line.exponents.forEach((e) => e.setVisible(false));
        }
    }
}

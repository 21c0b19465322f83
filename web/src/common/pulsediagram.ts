// A signal history as a timing diagram: one column per press of "Шаг", one
// row per signal: G1, G2, then TTc.1 and TTc.2 of every cell c, the
// circuit's own line where its diagram draws one, and the input and the
// output of the circuit after them. A level "1" is a white
// box with a black border on the row's base line; neighbouring boxes share
// their border. A "0" is no box. Under the last row stand the press numbers.

const PulseDiagram = {
    maxColumns: 100,
    numberHeight: 12,

    baseLineY(row: number): number {
        return 16 * (row + 1);
    },

    // The row of the circuit's own line, right under those of so many
    // cells; the input's, after the line's where the diagram draws it; the
    // output's is next.
    lineRow(cells: number): number {
        return 2 + 2 * cells;
    },

    inputRow(cells: number, line: boolean): number {
        return PulseDiagram.lineRow(cells) + (line ? 1 : 0);
    },

    pulseBox(row: number, column: number): PixelRect {
        const x0 = 16 + 12 * (column - 1);
        return { x: x0 - 1, y: 16 * row + 2, width: 13, height: 15 };
    },

    paintLevel(painter: PixelPainter, row: number, column: number, high: boolean, background: string): void {
        const box = PulseDiagram.pulseBox(row, column);
        if (high) {
            painter.box(box, Colours.shadow, Colours.light);
        } else {
            // A 0 clears the inside and leaves any border its neighbours drew.
            painter.area({ x: box.x + 1, y: box.y + 1, width: box.width - 3, height: box.height - 2 }, background);
        }
    },

    // "G1", "G2", "TTc.1" or "TTc.2" by its row.
    rowName(row: number): string {
        if (row < 2)
            return row === 0 ? "G1" : "G2";
        return `TT${Math.floor(row / 2)}.${(row % 2) + 1}`;
    },

    // The columns recorded so far, with the line where drawn, the input and
    // the output.
    paint(painter: PixelPainter, history: SignalHistory, cells: number, line: boolean,
        background: string = Colours.silver): void {
        const columns = Math.min(history.count, PulseDiagram.maxColumns);
        const rows = Math.min(Math.max(2 + 2 * cells, 2), 22);
        const input = PulseDiagram.inputRow(cells, line);
        for (let column = 1; column <= columns; ++column) {
            const i = column - 1;
            for (let row = 0; row < rows; ++row) {
                const high = row === 0 ? history.g1[i] : row === 1 ? history.g2[i]
                    : row % 2 === 0 ? history.firstFlipFlops[row / 2 - 1][i] : history.secondFlipFlops[(row - 1) / 2 - 1][i];
                PulseDiagram.paintLevel(painter, row, column, high, background);
            }
            if (line)
                PulseDiagram.paintLevel(painter, PulseDiagram.lineRow(cells), column, history.line[i], background);
            PulseDiagram.paintLevel(painter, input, column, history.input[i], background);
            PulseDiagram.paintLevel(painter, input + 1, column, history.output[i], background);
        }
    },

    // The numbers 1..columns, each centred under its column, in the narrow
    // face, whose digits are all as wide: two of the regular face would
    // fill a column and run together.
    numbers(parent: HTMLElement, columns: number, top: number): void {
        const font: Font = { face: "Liberation Sans Narrow", pixelSize: 9, bold: false, italic: false };
        const digit = textWidth("0", font);
        const metrics = lineMetrics(font);
        for (let column = 1; column <= columns; ++column) {
            const box = PulseDiagram.pulseBox(0, column);
            const number = String(column);
            const centre = box.x + (box.width - 1) / 2 + 0.5;
            const label = make("span", "number", parent);
            label.textContent = number;
            label.setAttribute("aria-hidden", "true");
            label.style.font = cssFont(font);
            label.style.lineHeight = `${metrics.height}px`;
            label.style.left = `${centre - (digit * number.length) / 2}px`;
            label.style.top = `${top + Math.floor((PulseDiagram.numberHeight - metrics.height) / 2) + metrics.ascent - browserBaseline(font)}px`;
        }
    },
};

// A borderless box holding one help text: each line of the text a line of
// the box, a line wider than the box wrapped at its right edge. Still: white
// and not scrollable; scrolling: silver, with a vertical scroll bar.

const kTextInset = 2;
const kTextLine = 12;

class HelpTextBox extends Widget {
    constructor(parent: HTMLElement, name: string, geometry: Rect, lines: string[], private readonly look: "still" | "scrolling") {
        super(make("span", ""), parent, name, `textbox ${look}`);
        this.place(geometry);
        this.element.tabIndex = look === "scrolling" ? 0 : -1;
        this.element.setAttribute("role", "document");
        // The blank above the text stands outside the area that scrolls,
        // and the box shows whole lines only: a blank under the last line
        // that fits hides the next.
        const top = make("span", "blank top", this.element);
        top.setAttribute("aria-hidden", "true");
        const text = make("span", "text", this.element);
        text.textContent = lines.join("\n");
        const room = geometry[3] - kTextInset;
        const bottom = make("span", "blank bottom", this.element);
        bottom.setAttribute("aria-hidden", "true");
        bottom.style.setProperty("--blank", `${room % kTextLine}px`);
    }

    // A still text takes no keys and no scrolling, as a disabled one.
    override shown(): ShownText {
        return { enabled: this.look === "scrolling" };
    }

    // The lines of a help text, each ended by a line feed.
    static lines(text: string): string[] {
        return (text.endsWith("\n") ? text.slice(0, -1) : text).split("\n");
    }
}

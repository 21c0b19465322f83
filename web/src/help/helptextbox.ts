// A borderless box holding one help text: each line of the text a line of
// the box, a line wider than the box wrapped at its right edge. Still: white
// and not scrollable; scrolling: silver, with a vertical scroll bar.

class HelpTextBox extends Widget {
    constructor(parent: HTMLElement, name: string, geometry: Rect, lines: string[], look: "still" | "scrolling") {
        super(make("span", ""), parent, name, `textbox ${look}`);
        this.place(geometry);
        this.element.tabIndex = look === "scrolling" ? 0 : -1;
        this.element.setAttribute("role", "document");
        const text = make("span", "text", this.element);
        text.textContent = lines.join("\n");
    }

    // The lines of a help text, each ended by a line feed.
    static lines(text: string): string[] {
        return (text.endsWith("\n") ? text.slice(0, -1) : text).split("\n");
    }
}

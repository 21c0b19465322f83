// What every window is made of, in the classic look: labels, buttons,
// bitmap buttons, panels, bevels, radio buttons, lines to type on and
// pictures, each at its designed place in its window's client area. Every
// control carries its designed name, by which the tests find it.

function make<K extends keyof HTMLElementTagNameMap>(tag: K, className: string,
    parent?: HTMLElement | null): HTMLElementTagNameMap[K] {
    const created = document.createElement(tag);
    if (className)
        created.className = className;
    parent?.append(created);
    return created;
}

// Where the baseline of a line of text lies in a box of the program's
// height for the font, as the browser lays it out, measured once a font.
const measuredBaselines = new Map<string, number>();

function browserBaseline(font: Font): number {
    const key = cssFont(font);
    const known = measuredBaselines.get(key);
    if (known !== undefined)
        return known;
    const probe = make("span", "", document.body);
    probe.style.cssText = `position:absolute;visibility:hidden;white-space:pre;font:${key};line-height:${lineMetrics(font).height}px`;
    probe.textContent = "X";
    const mark = make("span", "", probe);
    mark.style.cssText = "display:inline-block;width:0;height:0;vertical-align:baseline";
    const baseline = mark.offsetTop;
    probe.remove();
    measuredBaselines.set(key, baseline);
    return baseline;
}

// What a control shows of itself: its text as shown, where it has one, in
// its colour, and whether it is enabled.
interface ShownText {
    text?: string;
    placeholder?: string;
    colour?: string;
    enabled: boolean;
}

// The control each element of the page stands for.
const widgetOfElement = new WeakMap<Element, Widget>();

class Widget {
    readonly element: HTMLElement;
    protected x = 0;
    protected y = 0;
    protected w = 0;
    protected h = 0;

    constructor(element: HTMLElement, parent: HTMLElement | null, name: string | null, className: string) {
        this.element = element;
        element.classList.add("control", ...className.split(" ").filter(Boolean));
        if (name)
            element.dataset.name = name;
        parent?.append(element);
        widgetOfElement.set(element, this);
    }

    static of(element: Element): Widget | undefined {
        return widgetOfElement.get(element);
    }

    // Where it stands in its parent and how large it is.
    geometry(): Rect {
        return [this.x, this.y, this.w, this.h];
    }

    shown(): ShownText {
        return { enabled: true };
    }

    get left(): number {
        return this.x;
    }
    get top(): number {
        return this.y;
    }
    get width(): number {
        return this.w;
    }
    get height(): number {
        return this.h;
    }
    get right(): number {
        return this.x + this.w - 1;
    }
    get bottom(): number {
        return this.y + this.h - 1;
    }

    move(x: number, y: number): void {
        this.x = x;
        this.y = y;
        this.element.style.left = `${x}px`;
        this.element.style.top = `${y}px`;
    }

    resize(width: number, height: number): void {
        this.w = width;
        this.h = height;
        this.element.style.width = `${width}px`;
        this.element.style.height = `${height}px`;
    }

    place([x, y, width, height]: Rect): void {
        this.move(x, y);
        this.resize(width, height);
    }

    setVisible(visible: boolean): void {
        this.element.hidden = !visible;
    }

    isVisible(): boolean {
        return !this.element.hidden;
    }

    setHint(hint: string): void {
        if (hint)
            this.element.title = hint;
        else
            this.element.removeAttribute("title");
    }

    // What a screen reader says for it. A caption that shows its value
    // as a picture of letters, such as a result's X with its exponents,
    // is one thing to it, named so.
    setSpoken(text: string): void {
        this.element.setAttribute("aria-label", text);
        if (!this.element.hasAttribute("role") && this.element instanceof HTMLSpanElement)
            this.element.setAttribute("role", "img");
    }
}

// How far above the baseline an exponent's foot stands: on the top of an x
// of the font it follows, as the coefficient columns place theirs.
function exponentRaise(font: Font): number {
    return xHeight(font) - 1;
}

// A caption that sizes itself to its text from its designed top left
// corner, or stands in a box of its own where the program gives it one.
// Rich text holds <sup> for raised exponents and <span style="color">,
// nothing else; its exponents are set in the font of the designed exponent
// labels, their feet on the top of the x before them, and a label that has
// them is higher by what they rise above its ascent, as the program's are.
class Label extends Widget {
    private font: Font = Fonts.dialog;
    private text = "";
    private rich = false;
    private enabled = true;
    private colour: string = Colours.text;
    // Room above the line for its exponents.
    private headroom = 0;
    private box: { width: number; height: number; centred: boolean; atFoot: boolean } | null = null;

    constructor(parent: HTMLElement | null, name: string | null, at: [number, number], text = "", font: Font = Fonts.dialog) {
        super(make("span", ""), parent, name, "label");
        this.x = at[0];
        this.y = at[1];
        this.setFont(font);
        this.setText(text);
    }

    caption(): string {
        return this.text;
    }

    setFont(font: Font): void {
        this.font = font;
        this.element.style.font = cssFont(font);
        this.element.style.lineHeight = `${lineMetrics(font).height}px`;
        this.layOut();
    }

    currentFont(): Font {
        return this.font;
    }

    setText(text: string): void {
        this.text = text;
        this.rich = false;
        this.headroom = 0;
        this.element.textContent = text;
        this.layOut();
    }

    setRich(html: string): void {
        this.text = html;
        this.rich = true;
        this.element.innerHTML = html;
        const exponents = this.element.querySelectorAll<HTMLElement>("sup");
        const raise = exponentRaise(this.font);
        for (const exponent of exponents) {
            exponent.style.font = cssFont(Fonts.small8);
            exponent.style.verticalAlign = `${Math.round(raise)}px`;
        }
        const above = raise + kFaceMetrics[Fonts.small8.face].ascent * Fonts.small8.pixelSize -
            kFaceMetrics[this.font.face].ascent * this.font.pixelSize;
        this.headroom = exponents.length > 0 ? Math.max(0, Math.ceil(above)) : 0;
        this.layOut();
    }

    // The label a box of the given place and size, its text at the box's
    // left or centred, at its top or its foot, as a label the program sizes
    // itself.
    placeIn([x, y, width, height]: Rect, horizontal: "left" | "centre", vertical: "top" | "foot"): void {
        this.box = { width, height, centred: horizontal === "centre", atFoot: vertical === "foot" };
        this.move(x, y);
    }

    // Where the text's line starts in the label.
    textOffset(): [number, number] {
        const line = lineMetrics(this.font).height + this.headroom;
        if (!this.box)
            return [0, this.headroom];
        return [this.box.centred ? Math.floor((this.box.width - Math.round(this.textWidth())) / 2) : 0,
            (this.box.atFoot ? this.box.height - line : 0) + this.headroom];
    }

    setColour(colour: string): void {
        this.colour = colour;
        this.showColour();
    }

    setEnabled(enabled: boolean): void {
        this.enabled = enabled;
        this.element.classList.toggle("disabled", !enabled);
        this.showColour();
    }

    override move(x: number, y: number): void {
        this.x = x;
        this.y = y;
        this.layOut();
    }

    // A rich text is as wide as the program's text layout sets it.
    override geometry(): Rect {
        return [this.x, this.y, this.rich && !this.box ? Math.ceil(this.textWidth()) : this.w, this.h];
    }

    override shown(): ShownText {
        return { text: this.text, colour: this.shownColour(), enabled: this.enabled };
    }

    // The text's width, as the program sizes a label to it: rich text as
    // its text layout sets it, run by run.
    textWidth(): number {
        if (!this.rich)
            return textWidth(this.text, this.font);
        let width = 0;
        for (const run of this.element.childNodes)
            width += laidOutWidth(run.textContent ?? "", run.nodeName === "SUP" ? Fonts.small8 : this.font);
        return width;
    }

    private shownColour(): string {
        return this.enabled ? this.colour : Colours.disabledText;
    }

    private showColour(): void {
        this.element.style.color = this.shownColour();
    }

    private layOut(): void {
        const metrics = lineMetrics(this.font);
        this.w = this.box?.width ?? Math.max(1, Math.ceil(this.rich ? 0 : textWidth(this.text, this.font)));
        this.h = this.box?.height ?? metrics.height + this.headroom;
        const [dx, dy] = this.textOffset();
        this.element.style.left = `${this.x + dx}px`;
        this.element.style.top = `${this.y + dy + metrics.ascent - browserBaseline(this.font)}px`;
    }
}

// A caption aligned in a box, as a panel or a button writes its caption.
function alignText(label: Label, box: PixelRect, horizontal: "left" | "centre"): void {
    const metrics = lineMetrics(label.currentFont());
    const width = Math.round(label.textWidth());
    const x = horizontal === "left" ? box.x : box.x + Math.floor((box.width - width) / 2);
    label.move(x, box.y + Math.floor((box.height - metrics.height) / 2));
}

class PushButton extends Widget {
    protected readonly captionLabel: Label;
    private onClick: (() => void) | null = null;

    constructor(parent: HTMLElement | null, name: string, geometry: Rect, caption = "") {
        super(make("button", ""), parent, name, "button");
        const button = this.element as HTMLButtonElement;
        button.type = "button";
        this.captionLabel = new Label(button, null, [0, 0]);
        this.captionLabel.element.setAttribute("aria-hidden", "true");
        this.place(geometry);
        this.setText(caption);
        button.addEventListener("click", () => {
            if (!button.disabled)
                this.onClick?.();
        });
    }

    get button(): HTMLButtonElement {
        return this.element as HTMLButtonElement;
    }

    clicked(handler: () => void): void {
        this.onClick = handler;
    }

    click(): void {
        this.button.click();
    }

    text(): string {
        return this.captionLabel.caption();
    }

    setText(text: string): void {
        this.captionLabel.setText(text);
        this.alignCaption();
        if (!this.spokenSet && text)
            this.button.setAttribute("aria-label", text);
    }

    private spokenSet = false;

    override setSpoken(text: string): void {
        this.spokenSet = true;
        super.setSpoken(text);
    }

    setEnabled(enabled: boolean): void {
        this.button.disabled = !enabled;
        this.captionLabel.setEnabled(enabled);
    }

    isEnabled(): boolean {
        return !this.button.disabled;
    }

    override shown(): ShownText {
        return this.captionLabel.shown();
    }

    focus(): void {
        this.button.focus({ preventScroll: true });
    }

    protected alignCaption(): void {
        alignText(this.captionLabel, { x: 0, y: 0, width: this.w, height: this.h }, "centre");
    }
}

// A button with a red arrow before its caption, or alone.
class BitButton extends PushButton {
    private readonly glyph = make("canvas", "glyph");

    constructor(parent: HTMLElement | null, name: string, geometry: Rect, caption: string, private readonly direction: Direction) {
        super(parent, name, geometry, "");
        this.element.prepend(this.glyph);
        this.glyph.setAttribute("aria-hidden", "true");
        const scale = Math.max(1, Math.ceil(window.devicePixelRatio || 1));
        this.glyph.width = 16 * scale;
        this.glyph.height = 16 * scale;
        this.glyph.style.width = "16px";
        this.glyph.style.height = "16px";
        this.setText(caption);
        this.paint();
    }

    override setEnabled(enabled: boolean): void {
        super.setEnabled(enabled);
        this.paint();
    }

    protected override alignCaption(): void {
        // The glyph and the caption side by side, centred together.
        const text = this.text();
        const width = text ? Math.round(this.captionLabel.textWidth()) : 0;
        const gap = text ? 4 : 0;
        const left = Math.floor((this.w - (16 + gap + width)) / 2);
        if (this.glyph) {
            this.glyph.style.left = `${left}px`;
            this.glyph.style.top = `${Math.floor((this.h - 16) / 2)}px`;
        }
        const metrics = lineMetrics(this.captionLabel.currentFont());
        this.captionLabel.move(left + 16 + gap, Math.floor((this.h - metrics.height) / 2));
    }

    private paint(): void {
        const scale = this.glyph.width / 16;
        paintArrowGlyph(this.glyph.getContext("2d")!, scale, this.direction, this.isEnabled());
    }
}

// A raised or lowered panel with a centred caption. Clicks and moves on it
// or on a label placed on it are the panel's.
class Panel extends Widget {
    private captionLabel: Label | null = null;

    constructor(parent: HTMLElement | null, name: string, geometry: Rect, bevel: "raised" | "lowered" = "raised") {
        super(make("span", ""), parent, name, `panel ${bevel}`);
        this.place(geometry);
    }

    setCaption(text: string): void {
        this.captionLabel ??= new Label(this.element, null, [0, 0]);
        this.captionLabel.setText(text);
        alignText(this.captionLabel, { x: 1, y: 1, width: this.w - 2, height: this.h - 2 }, "centre");
    }

    caption(): string {
        return this.captionLabel?.caption() ?? "";
    }

    override shown(): ShownText {
        return this.captionLabel?.shown() ?? { text: "", enabled: true };
    }
}

// An etched frame.
class Bevel extends Widget {
    constructor(parent: HTMLElement | null, name: string, geometry: Rect) {
        super(make("span", ""), parent, name, "bevel");
        this.place(geometry);
    }
}

class RadioButton extends Widget {
    private readonly indicator = make("canvas", "indicator");
    private readonly captionLabel: Label;
    private checkedNow = false;

    constructor(parent: HTMLElement | null, name: string, geometry: Rect, caption: string, group: string) {
        super(make("button", ""), parent, name, "radio");
        const button = this.element as HTMLButtonElement;
        button.type = "button";
        button.setAttribute("role", "radio");
        button.dataset.group = group;
        this.place(geometry);
        const scale = Math.max(1, Math.ceil(window.devicePixelRatio || 1));
        this.indicator.width = 12 * scale;
        this.indicator.height = 12 * scale;
        this.indicator.style.width = "12px";
        this.indicator.style.height = "12px";
        this.indicator.style.top = `${Math.floor((geometry[3] - 12) / 2)}px`;
        button.append(this.indicator);
        this.captionLabel = new Label(button, null, [0, 0]);
        this.captionLabel.element.classList.add("focusable-caption");
        this.setText(caption);
        button.addEventListener("click", () => this.setChecked(true));
        this.setChecked(false);
    }

    setText(text: string): void {
        this.captionLabel.setText(text);
        const metrics = lineMetrics(this.captionLabel.currentFont());
        this.captionLabel.move(18, Math.floor((this.h - metrics.height) / 2));
        this.element.setAttribute("aria-label", text);
    }

    isChecked(): boolean {
        return this.checkedNow;
    }

    override shown(): ShownText {
        return this.captionLabel.shown();
    }

    setChecked(checked: boolean): void {
        if (checked) {
            const group = (this.element as HTMLButtonElement).dataset.group;
            for (const other of this.element.parentElement?.querySelectorAll<HTMLElement>(`.radio[data-group="${group}"]`) ?? []) {
                if (other !== this.element)
                    other.dispatchEvent(new CustomEvent("uncheck"));
            }
        }
        this.checkedNow = checked;
        this.element.setAttribute("aria-checked", String(checked));
        this.element.tabIndex = checked ? 0 : -1;
        paintRadio(this.indicator.getContext("2d")!, this.indicator.width / 12, checked, true);
    }

    listenForOthers(): void {
        this.element.addEventListener("uncheck", () => this.setChecked(false));
    }

    focus(): void {
        (this.element as HTMLButtonElement).focus({ preventScroll: true });
    }
}

// A line to type on, sunken, white.
class LineEdit extends Widget {
    constructor(parent: HTMLElement | null, name: string, geometry: Rect, font: Font = Fonts.dialog) {
        super(make("input", ""), parent, name, "line");
        const input = this.input;
        input.type = "text";
        input.autocomplete = "off";
        input.spellcheck = false;
        input.style.font = cssFont(font);
        this.place(geometry);
    }

    get input(): HTMLInputElement {
        return this.element as HTMLInputElement;
    }

    text(): string {
        return this.input.value;
    }

    setText(text: string): void {
        this.input.value = text;
    }

    setPlaceholder(text: string): void {
        this.input.placeholder = text;
    }

    override shown(): ShownText {
        const input = this.input;
        return { text: input.value, ...(input.placeholder ? { placeholder: input.placeholder } : {}),
            colour: Colours.text, enabled: !input.disabled };
    }

    focus(): void {
        this.input.focus({ preventScroll: true });
    }
}

// A picture from its vector source, unscaled from the top left corner of
// its frame, which clips it. Its identifiers are made its own, so that two
// pictures in the page never share one.
let pictureCount = 0;

class Picture extends Widget {
    constructor(parent: HTMLElement | null, name: string, geometry: Rect, svg: string) {
        super(make("span", ""), parent, name, "picture");
        this.place(geometry);
        this.element.setAttribute("aria-hidden", "true");
        this.setSource(svg);
    }

    setSource(svg: string): void {
        const prefix = `p${++pictureCount}-`;
        this.element.innerHTML = svg
            .replace(/<\?xml[^>]*>/, "")
            .replace(/\bid="([^"]+)"/g, (_, id: string) => `id="${prefix}${id}"`)
            .replace(/url\(#([^)]+)\)/g, (_, id: string) => `url(#${prefix}${id})`)
            .replace(/href="#([^"]+)"/g, (_, id: string) => `href="#${prefix}${id}"`);
    }
}

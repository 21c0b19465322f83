// The help windows: of an entry window, one text on a white panel; of a
// circuit window, a page control with the description of the window, the
// theory of its circuit, the figures, the about page, and what the program
// does beyond its first design.

interface HelpPictures {
    texts: Record<string, string>;
    pictures: Record<string, string>;
    start: string;
}

interface BuildInfo {
    version: string;
    program: string; // as a run record names it: "1.0.0"
    date: string;
    contacts: string[];
}

class SimpleHelpWindow extends Form {
    onReturn: () => void = () => undefined;

    constructor(design: WindowDesign<SimpleHelpDesign>, language: Language, page: HTMLElement, pictures: HelpPictures) {
        super(design, language, page);
        const d = design.design;
        const panel = new Widget(make("span", ""), this.client, "Panel1", "whitepanel");
        panel.place(d.panel);
        const lines = HelpTextBox.lines(pictures.texts[d.text] ?? "").map((line) => line.split("g(x)").join(d.polynomial));
        new HelpTextBox(this.client, d.box.name, d.box.geometry, lines, "still");
        this.menuAction(design.menus[0].name!).triggered(() => this.onReturn());
    }
}

const kHelpPages: HelpPage[] = ["description", "circuit", "figures", "figure3", "about", "extras"];
const kTabMargins = 24;

class TabbedHelpWindow extends Form {
    private readonly tabs: HTMLButtonElement[] = [];
    private readonly sheets: HTMLElement[] = [];
    private readonly tabCaptions: Label[] = [];
    private current = 4;
    onReturn: () => void = () => undefined;

    constructor(private readonly help: WindowDesign<TabbedHelpDesign>, language: Language, page: HTMLElement,
        pictures: HelpPictures, build: BuildInfo) {
        super(help, language, page);
        const d = help.design;
        const control = controlOf(help, "PageControl1");
        const pages = new Widget(make("span", ""), this.client, "PageControl1", "pages");
        pages.place([d.pageControl[0], d.pageControl[1], control?.geometry[2] ?? 577, control?.geometry[3] ?? 361]);
        const bar = make("span", "tabbar", pages.element);
        bar.setAttribute("role", "tablist");
        const captions = [
            language.tr("TabbedHelpWindow", "Описание"), language.design(d.circuitCaption),
            language.tr("TabbedHelpWindow", "Рисунки 1-2"), language.design(d.figure3Caption),
            language.tr("TabbedHelpWindow", "О программе"), language.tr("TabbedHelpWindow", "Дополнительно"),
        ];
        let left = 0;
        captions.forEach((caption, i) => {
            const tab = make("button", "tab", bar);
            tab.type = "button";
            tab.setAttribute("role", "tab");
            tab.id = `${help.name}-tab${i + 1}`;
            const text = new Label(tab, null, [10, 2], caption);
            this.tabCaptions.push(text);
            text.element.setAttribute("aria-hidden", "true");
            tab.setAttribute("aria-label", caption);
            // As wide as its caption and a margin each side.
            const width = Math.round(textWidth(caption, Fonts.dialog)) + kTabMargins;
            tab.style.setProperty("--left", `${left}px`);
            tab.style.setProperty("--width", `${width}px`);
            left += width;
            tab.addEventListener("click", () => this.showPage(kHelpPages[i]));
            // The page inside the pane's frame, which clips it.
            const pane = make("span", "sheet", pages.element);
            const sheet = make("span", "page", pane);
            sheet.dataset.name = `TabSheet${i + 1}`;
            sheet.setAttribute("role", "tabpanel");
            sheet.setAttribute("aria-labelledby", tab.id);
            this.tabs.push(tab);
            this.sheets.push(sheet);
        });
        bar.addEventListener("keydown", (event) => {
            const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
            if (step) {
                event.preventDefault();
                this.showPage(kHelpPages[(this.current + step + kHelpPages.length) % kHelpPages.length]);
                this.tabs[this.current].focus();
            }
        });
        const text = (box: HelpTextBoxDesign, sheet: number) =>
            new HelpTextBox(this.sheets[sheet], box.name, box.geometry, HelpTextBox.lines(pictures.texts[box.text] ?? ""), "scrolling");
        const figure = (f: HelpFigureDesign, sheet: number) =>
            new Picture(this.sheets[sheet], f.name, f.geometry, pictures.pictures[f.picture] ?? "");
        text(d.description, 0);
        text(d.circuit, 1);
        figure(d.figure1, 2);
        figure(d.figure2, 2);
        figure(d.figure3, 3);
        this.about(this.sheets[4], d.about, pictures, build);
        new HelpTextBox(this.sheets[5], "extrasText", d.description.geometry, HelpTextBox.lines(pictures.texts[d.extras.text] ?? ""), "scrolling");
        this.sheets[5].dataset.name = "extrasPage";
        this.menuAction(help.menus[0].name!).triggered(() => this.onReturn());
        this.firstFocus = () => this.tabs[this.current].focus({ preventScroll: true });
        this.showPage("about");
    }

    showPage(page: HelpPage): void {
        this.current = kHelpPages.indexOf(page);
        this.tabs.forEach((tab, i) => {
            tab.setAttribute("aria-selected", String(i === this.current));
            tab.tabIndex = i === this.current ? 0 : -1;
            tab.classList.toggle("current", i === this.current);
            // The caption keeps its place on the page as its tab grows.
            if (i === this.current)
                this.tabCaptions[i].move(12, 4);
            else
                this.tabCaptions[i].move(10, 2);
        });
        this.sheets.forEach((sheet, i) => (sheet.parentElement!.hidden = i !== this.current));
    }

    protected override activated(): void {
        if (this.help.design.opensOn)
            this.showPage(this.help.design.opensOn);
    }

    private about(sheet: HTMLElement, d: AboutDesign, pictures: HelpPictures, build: BuildInfo): void {
        new Picture(sheet, d.emblem.name, d.emblem.geometry, pictures.pictures["emblem.svg"] ?? "");
        // A contact not set shows no line, and without any the mail icon
        // goes too.
        new Picture(sheet, d.mailIcon.name, d.mailIcon.geometry, pictures.pictures["mail.svg"] ?? "")
            .setVisible(build.contacts.some((address) => address !== ""));
        const titleFont = fontOf(d.titleFont);
        const textFont = fontOf(d.textFont);
        for (const title of d.title)
            new Label(sheet, title.name, [title.geometry[0], title.geometry[1]], this.language.design(title.caption), titleFont);
        new Label(sheet, d.version.name, [d.version.geometry[0], d.version.geometry[1]],
            `Version ${build.version} (Build ${build.date})`, textFont);
        d.contacts.forEach((contact, i) => {
            const address = build.contacts[i] ?? "";
            if (!address)
                return;
            const link = make("a", "control label contact", sheet);
            link.dataset.name = contact.name;
            link.href = `mailto:${address}`;
            link.textContent = address;
            link.style.font = cssFont(textFont);
            link.style.lineHeight = `${lineMetrics(textFont).height}px`;
            link.style.left = `${contact.geometry[0]}px`;
            link.style.top = `${contact.geometry[1] + lineMetrics(textFont).ascent - browserBaseline(textFont)}px`;
        });
    }
}

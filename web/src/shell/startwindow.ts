// The start window: the picture, "Вход" and "Выход", "Открыть задание…"
// between them and the language choice above "Вход".

interface StartRequests {
    enter(): void;
    exit(): void;
    openTask(): void;
    language(code: LanguageCode): void;
}

class StartWindow extends Form {
    requests: StartRequests | null = null;

    constructor(design: WindowDesign<StartDesign>, language: Language, page: HTMLElement, picture: string) {
        super(design, language, page);
        const d = design.design;
        new Picture(this.client, d.picture.name, d.picture.geometry, picture);
        const enter = new BitButton(this.client, d.enter.name, d.enter.geometry, language.design(d.enter.caption), "up");
        enter.setHint(language.design(d.enter.hint));
        const exit = new BitButton(this.client, d.exit.name, d.exit.geometry, language.design(d.exit.caption), "down");
        const openTask = new PushButton(this.client, d.openTask.name, d.openTask.geometry, language.design(d.openTask.caption));
        enter.clicked(() => this.requests?.enter());
        exit.clicked(() => this.requests?.exit());
        openTask.clicked(() => this.requests?.openTask());
        this.addShortcut("Ctrl+O", () => openTask.click());
        // Each language named in itself, so that a user who reads only one
        // of them finds it.
        const choice = make("select", "control combo", this.client);
        choice.dataset.name = d.language.name;
        const [x, y, w, h] = d.language.geometry;
        Object.assign(choice.style, { left: `${x}px`, top: `${y}px`, width: `${w}px`, height: `${h}px` });
        for (const [code, name] of [["ru", "Русский"], ["en", "English"]]) {
            const option = make("option", "", choice);
            option.value = code;
            option.textContent = name;
        }
        choice.value = language.code;
        choice.title = "Язык / Language";
        choice.setAttribute("aria-label", "Язык / Language");
        choice.addEventListener("change", () => this.requests?.language(choice.value as LanguageCode));
        // "Вход" takes the keyboard, as the window's first control.
        this.firstFocus = () => enter.focus();
    }
}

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
        // Of two languages the choice is the other one: a button that
        // names it in itself, so that a user who reads only that one finds
        // it.
        const other: LanguageCode = language.other();
        const choice = new PushButton(this.client, d.language.name, d.language.geometry, other === "en" ? "English" : "Русский");
        choice.setHint("Язык / Language");
        choice.setSpoken("Язык / Language");
        choice.clicked(() => this.requests?.language(other));
        // "Вход" takes the keyboard, as the window's first control.
        this.firstFocus = () => enter.focus();
    }
}

// A window of the program: its frame at its designed place on the page
// (or at its top left on a screen without room for that, `ScreenFit`),
// a caption, the menu bar where it has one, and the client area on which
// its controls stand at their designed pixels. Windows are made once and
// move between shown and hidden; one is shown at a time.

const kSizeableBorder = 4;
const kCaptionHeight = 18;

// The pages's frame of a window, which the desktop's window manager draws:
// a caption bar over the window as the program draws it.
class Form {
    readonly frame: HTMLElement;
    readonly window: HTMLElement;
    readonly client: HTMLElement;
    readonly menuBar: MenuBar | null;
    readonly name: string;
    private readonly captionText: HTMLElement;
    private readonly shortcuts: { keys: KeyCombination; run: () => void }[] = [];
    private clientWidth: number;
    private clientHeight: number;
    // The control that takes the keyboard when the window is shown.
    protected firstFocus: (() => void) | null = null;

    constructor(protected readonly design: WindowDesign, protected readonly language: Language, page: HTMLElement) {
        this.name = design.name;
        const frame = design.frame;
        this.frame = make("section", "frame", page);
        this.frame.dataset.form = design.name;
        this.frame.hidden = true;
        const title = make("span", "titlebar", this.frame);
        this.captionText = make("span", "title", title);
        this.captionText.id = `caption-${design.name}`;
        this.frame.setAttribute("aria-labelledby", this.captionText.id);
        this.frame.setAttribute("role", "dialog");
        this.window = make("span", "window", this.frame);
        this.window.dataset.window = design.name;
        this.menuBar = frame.hasMenu ? new MenuBar(this.window, design.menus, language) : null;
        this.client = make("span", "client", this.window);
        const menu = frame.hasMenu ? kMenuBarHeight : 0;
        if (frame.border === "fixed") {
            [this.clientWidth, this.clientHeight] = frame.size;
        } else {
            this.clientWidth = frame.size[0] - 2 * kSizeableBorder;
            this.clientHeight = frame.size[1] - 2 * kSizeableBorder - kCaptionHeight - menu;
        }
        this.setClientSize(this.clientWidth, this.clientHeight);
        this.setCaption(language.design(frame.caption));
        this.frame.addEventListener("keydown", (event) => this.keyPressed(event));
        if (this.menuBar)
            this.menuBar.closed = () => this.focusFirst();
    }

    setCaption(caption: string): void {
        this.captionText.textContent = caption;
    }

    caption(): string {
        return this.captionText.textContent ?? "";
    }

    setClientSize(width: number, height: number): void {
        this.clientWidth = width;
        this.clientHeight = height;
        this.client.style.width = `${width}px`;
        this.client.style.height = `${height}px`;
    }

    clientSize(): [number, number] {
        return [this.clientWidth, this.clientHeight];
    }

    // A sizeable window's outer height, its frame and caption included.
    setOuterHeight(height: number): void {
        this.setClientSize(this.clientWidth, height - 2 * kSizeableBorder - kCaptionHeight -
            (this.menuBar ? kMenuBarHeight : 0));
    }

    isShown(): boolean {
        return !this.frame.hidden;
    }

    // Visible, in front and active; runs the activation handler every time.
    showForm(): void {
        this.frame.hidden = false;
        ScreenFit.placeWindow(this.frame, this.design.frame.position);
        document.title = this.caption();
        this.activated();
        this.focusFirst();
    }

    hideForm(): void {
        this.menuBar?.close();
        this.frame.hidden = true;
    }

    // For every window but the start window, close is a hide.
    closeForm(): void {
        this.hideForm();
    }

    protected activated(): void {}

    focusFirst(): void {
        if (this.firstFocus) {
            this.firstFocus();
            return;
        }
        const first = this.client.querySelector<HTMLElement>("button:not([disabled]):not([tabindex='-1']), input");
        (first ?? this.window).focus({ preventScroll: true });
    }

    // A key of the window's own, besides those of its menu items.
    addShortcut(keys: string, run: () => void): void {
        this.shortcuts.push({ keys: parseKeys(keys)!, run });
    }

    menuAction(name: string): MenuAction {
        return this.menuBar!.action(name);
    }

    protected keyPressed(event: KeyboardEvent): void {
        // A line being typed on takes its keys, as a line edit overrides
        // the window's keys without Ctrl.
        const typing = event.target instanceof HTMLInputElement && !event.ctrlKey && !event.metaKey && !event.altKey;
        if (typing)
            return;
        if (this.menuBar?.handleKey(event)) {
            event.preventDefault();
            event.stopPropagation();
            return;
        }
        if (event.key === "Alt") {
            showKeyboardCues();
            return;
        }
        for (const shortcut of this.shortcuts) {
            if (matchesKeys(shortcut.keys, event)) {
                event.preventDefault();
                shortcut.run();
                return;
            }
        }
    }
}

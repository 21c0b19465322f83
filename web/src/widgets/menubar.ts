// The menu bar of a window: its items and menus as the window builds them,
// each with an Alt accelerator on the first letter of a word of its
// caption that no earlier entry of the same menu has taken, underlined from
// the first time Alt is held; the keys of the items; and on a Latin layout
// Alt with the key that carries the letter on the Russian layout.

const kMenuBarHeight = 17;

// The letter each key carries on the Russian layout, by the key's code.
const kRussianLetters: Record<string, string> = {
    Backquote: "Ё", KeyQ: "Й", KeyW: "Ц", KeyE: "У", KeyR: "К", KeyT: "Е", KeyY: "Н", KeyU: "Г", KeyI: "Ш",
    KeyO: "Щ", KeyP: "З", BracketLeft: "Х", BracketRight: "Ъ", KeyA: "Ф", KeyS: "Ы", KeyD: "В", KeyF: "А",
    KeyG: "П", KeyH: "Р", KeyJ: "О", KeyK: "Л", KeyL: "Д", Semicolon: "Ж", Quote: "Э", KeyZ: "Я", KeyX: "Ч",
    KeyC: "С", KeyV: "М", KeyB: "И", KeyN: "Т", KeyM: "Ь", Comma: "Б", Period: "Ю",
};

// The letters a key gives: what the layout typed, and what the Russian
// layout would have.
function lettersOf(event: KeyboardEvent): string[] {
    const letters = [event.key.length === 1 ? event.key.toUpperCase() : ""];
    const russian = kRussianLetters[event.code];
    if (russian)
        letters.push(russian);
    if (event.code.startsWith("Key"))
        letters.push(event.code.slice(3));
    return letters.filter(Boolean);
}

// Where the accelerator of a caption is: the index of its letter, or -1.
function acceleratorIndex(caption: string, taken: string[]): number {
    for (let i = 0; i < caption.length; ++i) {
        const wordStart = i === 0 || /\s/.test(caption[i - 1]);
        if (!wordStart || !/\p{L}/u.test(caption[i]))
            continue;
        if (!taken.includes(caption[i].toUpperCase()))
            return i;
    }
    return -1;
}

// Keys as Qt writes them portably: "Ctrl+Shift+S", "Backspace".
interface KeyCombination {
    ctrl: boolean;
    shift: boolean;
    alt: boolean;
    key: string;
}

function parseKeys(keys: string): KeyCombination | null {
    if (!keys)
        return null;
    const parts = keys.split("+");
    return {
        ctrl: parts.includes("Ctrl"),
        shift: parts.includes("Shift"),
        alt: parts.includes("Alt"),
        key: parts[parts.length - 1],
    };
}

function matchesKeys(keys: KeyCombination, event: KeyboardEvent): boolean {
    if (keys.ctrl !== (event.ctrlKey || event.metaKey) || keys.shift !== event.shiftKey || keys.alt !== event.altKey)
        return false;
    // A letter or a digit by its key, whatever the layout types there.
    if (keys.key.length === 1)
        return event.code === `Key${keys.key}` || event.code === `Digit${keys.key}`;
    return event.key === keys.key;
}

class MenuAction {
    readonly element: HTMLButtonElement;
    readonly keys: KeyCombination | null;
    private enabledNow = true;
    private checkedNow = false;
    private handler: ((checked: boolean) => void) | null = null;
    letter = "";

    constructor(readonly name: string, readonly checkable: boolean, private readonly keysText: string,
        private readonly caption: string, element: HTMLButtonElement) {
        this.element = element;
        this.keys = parseKeys(keysText);
        element.dataset.name = name;
    }

    shown(): ShownMenuItem {
        return { name: this.name, text: this.caption, accelerator: this.letter, keys: this.keysText,
            enabled: this.enabledNow, ...(this.checkable ? { checked: this.checkedNow } : {}) };
    }

    triggered(handler: (checked: boolean) => void): void {
        this.handler = handler;
    }

    trigger(): void {
        if (!this.enabledNow)
            return;
        if (this.checkable)
            this.setChecked(!this.checkedNow);
        this.handler?.(this.checkedNow);
    }

    isEnabled(): boolean {
        return this.enabledNow;
    }

    setEnabled(enabled: boolean): void {
        this.enabledNow = enabled;
        this.element.setAttribute("aria-disabled", String(!enabled));
        this.element.classList.toggle("disabled", !enabled);
    }

    isChecked(): boolean {
        return this.checkedNow;
    }

    setChecked(checked: boolean): void {
        this.checkedNow = checked;
        if (this.checkable)
            this.element.setAttribute("aria-checked", String(checked));
        this.element.classList.toggle("checked", checked);
    }

    setHint(hint: string): void {
        this.element.title = hint;
    }
}

// A menu of the bar: its caption there, and the items it opens.
interface BarMenu {
    name: string;
    caption: string;
    entry: HTMLButtonElement;
    letter: string;
    popup: HTMLElement | null; // null for an item of the bar itself
    items: MenuAction[];
    layout: (MenuAction | null)[]; // the items with a null for each separator
    action: MenuAction | null;
    opening: (() => void) | null;
}

// Alt once held shows the accelerators in every window from then on.
function showKeyboardCues(): void {
    document.body.classList.add("cues");
}

class MenuBar {
    readonly element: HTMLElement;
    private readonly menus: BarMenu[] = [];
    private readonly actions = new Map<string, MenuAction>();
    private open: BarMenu | null = null;
    private highlighted = -1;

    constructor(parent: HTMLElement, items: DesignMenuItem[], private readonly language: Language) {
        this.element = make("span", "menubar", parent);
        this.element.setAttribute("role", "menubar");
        const taken: string[] = [];
        let x = 0;
        for (const item of items) {
            const entry = make("button", "menuentry", this.element);
            entry.type = "button";
            entry.tabIndex = -1;
            entry.dataset.name = item.name!;
            const caption = language.anyContext(item.source!);
            const index = acceleratorIndex(caption, taken);
            const letter = index >= 0 ? caption[index].toUpperCase() : "";
            if (letter)
                taken.push(letter);
            MenuBar.write(entry, caption, index, "");
            // Where the program's own metrics would put it, to the pixel.
            const width = textWidth(caption, Fonts.dialog) + kEntryPadding;
            entry.style.left = `${Math.round(x)}px`;
            entry.style.width = `${Math.round(x + width) - Math.round(x)}px`;
            x += width;
            const menu: BarMenu = { name: item.name!, caption, entry, letter, popup: null, items: [], layout: [],
                action: null, opening: null };
            if (item.items) {
                entry.setAttribute("role", "menuitem");
                entry.setAttribute("aria-haspopup", "menu");
                entry.setAttribute("aria-expanded", "false");
                const made = this.makePopup(item.items);
                menu.popup = made.popup;
                menu.items = made.actions;
                menu.layout = made.layout;
            } else {
                entry.setAttribute("role", "menuitem");
                const action = new MenuAction(item.name!, false, item.keys ?? "", caption, entry);
                action.letter = letter;
                menu.action = action;
                this.actions.set(action.name, action);
            }
            entry.addEventListener("click", () => this.activate(menu));
            this.menus.push(menu);
        }
        document.addEventListener("pointerdown", (event) => this.pressedElsewhere(event), { capture: true });
    }

    // A press beside the open menu closes it and does nothing more, as a
    // click beside a menu does on the desktop: the click it makes is not
    // passed on. A press dragged away makes no click, and the next press
    // passes its own.
    private pressedElsewhere(event: PointerEvent): void {
        if (!this.open || this.element.contains(event.target as Node))
            return;
        this.close();
        event.preventDefault();
        event.stopPropagation();
        const swallow = (click: Event) => {
            click.preventDefault();
            click.stopPropagation();
        };
        document.addEventListener("click", swallow, { capture: true, once: true });
        document.addEventListener("pointerdown", () => document.removeEventListener("click", swallow, true),
            { capture: true, once: true });
    }

    action(name: string): MenuAction {
        const found = this.actions.get(name);
        if (!found)
            throw new Error(`no menu item ${name}`);
        return found;
    }

    // Runs before the menu opens, as Qt's aboutToShow.
    onOpening(name: string, opening: () => void): void {
        const menu = this.menus.find((m) => m.name === name);
        if (menu)
            menu.opening = opening;
    }

    isOpen(): boolean {
        return this.open !== null;
    }

    // The entries of the bar and the items of their menus, as shown.
    shownItems(): ShownMenuItem[] {
        return this.menus.map((menu) => menu.action?.shown() ?? {
            name: menu.name, text: menu.caption, accelerator: menu.letter, keys: "", enabled: true,
            items: menu.layout.map((action) => action?.shown() ?? { separator: true }),
        });
    }

    // The keys of the items, Alt with a letter, and the keys of an open
    // menu; whether the key was the bar's.
    handleKey(event: KeyboardEvent): boolean {
        if (event.key === "Alt") {
            showKeyboardCues();
            return false;
        }
        if (this.open)
            return this.keyInMenu(event);
        if (event.altKey && !event.ctrlKey && !event.metaKey) {
            const letters = lettersOf(event);
            const menu = this.menus.find((m) => m.letter && letters.includes(m.letter));
            if (menu) {
                showKeyboardCues();
                this.activate(menu, true);
                return true;
            }
            return false;
        }
        for (const action of this.actions.values()) {
            if (action.keys && matchesKeys(action.keys, event)) {
                action.trigger();
                return true;
            }
        }
        return false;
    }

    close(): void {
        if (!this.open)
            return;
        this.open.popup!.hidden = true;
        this.open.entry.setAttribute("aria-expanded", "false");
        this.open.entry.classList.remove("open");
        this.open = null;
        this.highlighted = -1;
        this.closed?.();
    }

    // Where the keyboard goes back when the menu closes.
    closed: (() => void) | null = null;

    openMenu(name: string): void {
        const menu = this.menus.find((m) => m.name === name);
        if (menu?.popup)
            this.activate(menu);
    }

    popupOf(name: string): HTMLElement | null {
        return this.menus.find((m) => m.name === name)?.popup ?? null;
    }

    private activate(menu: BarMenu, byKeyboard = false): void {
        if (menu.action) {
            this.close();
            menu.action.trigger();
            return;
        }
        if (this.open === menu) {
            this.close();
            return;
        }
        this.close();
        menu.opening?.();
        this.open = menu;
        menu.popup!.hidden = false;
        menu.popup!.style.left = menu.entry.style.left;
        menu.entry.setAttribute("aria-expanded", "true");
        menu.entry.classList.add("open");
        this.highlight(byKeyboard ? this.nextEnabled(-1, 1) : -1);
    }

    private keyInMenu(event: KeyboardEvent): boolean {
        const menu = this.open!;
        const index = this.menus.indexOf(menu);
        switch (event.key) {
        case "Escape":
            this.close();
            return true;
        case "ArrowDown":
            this.highlight(this.nextEnabled(this.highlighted, 1));
            return true;
        case "ArrowUp":
            this.highlight(this.nextEnabled(this.highlighted, -1));
            return true;
        case "ArrowLeft":
        case "ArrowRight": {
            const step = event.key === "ArrowLeft" ? -1 : 1;
            const next = this.menus[(index + step + this.menus.length) % this.menus.length];
            if (next.popup)
                this.activate(next, true);
            return true;
        }
        case "Enter":
        case " ":
            if (this.highlighted >= 0) {
                const action = menu.items[this.highlighted];
                this.close();
                action.trigger();
            }
            return true;
        default: {
            const letters = lettersOf(event);
            const item = menu.items.find((a) => a.letter && letters.includes(a.letter));
            if (item) {
                this.close();
                item.trigger();
                return true;
            }
            if (event.altKey) {
                const other = this.menus.find((m) => m.letter && letters.includes(m.letter));
                if (other) {
                    this.activate(other, true);
                    return true;
                }
            }
            return true;
        }
        }
    }

    private nextEnabled(from: number, step: number): number {
        const items = this.open!.items;
        for (let i = 1; i <= items.length; ++i) {
            const index = (from + step * i + items.length * 2) % items.length;
            if (items[index].isEnabled())
                return index;
        }
        return -1;
    }

    private highlight(index: number): void {
        const items = this.open!.items;
        items.forEach((item, i) => item.element.classList.toggle("highlighted", i === index));
        this.highlighted = index;
        if (index >= 0)
            items[index].element.focus({ preventScroll: true });
    }

    private makePopup(items: DesignMenuItem[]): { popup: HTMLElement; actions: MenuAction[]; layout: (MenuAction | null)[] } {
        const actions: MenuAction[] = [];
        const layout: (MenuAction | null)[] = [];
        let widest = 0;
        let widestKeys = 0;
        const popup = make("span", "popup", this.element);
        popup.setAttribute("role", "menu");
        popup.hidden = true;
        const taken: string[] = [];
        for (const item of items) {
            if (item.separator) {
                make("span", "separator", popup).setAttribute("role", "separator");
                layout.push(null);
                continue;
            }
            const entry = make("button", "menuitem", popup);
            entry.type = "button";
            entry.tabIndex = -1;
            entry.setAttribute("role", item.checkable ? "menuitemcheckbox" : "menuitem");
            const caption = this.language.anyContext(item.source!);
            const index = acceleratorIndex(caption, taken);
            const letter = index >= 0 ? caption[index].toUpperCase() : "";
            if (letter)
                taken.push(letter);
            MenuBar.write(entry, caption, index, item.keys ?? "");
            const action = new MenuAction(item.name!, item.checkable ?? false, item.keys ?? "", caption, entry);
            action.letter = letter;
            action.setChecked(false);
            if (item.keys)
                entry.setAttribute("aria-keyshortcuts", item.keys.replace("Ctrl", "Control"));
            entry.addEventListener("click", () => {
                if (!action.isEnabled())
                    return;
                this.close();
                action.trigger();
            });
            this.actions.set(action.name, action);
            actions.push(action);
            layout.push(action);
            // An item with keys keeps a gap before their column.
            widest = Math.max(widest, textWidth(caption, Fonts.dialog) + (item.keys ? kKeysGap : 0));
            widestKeys = Math.max(widestKeys, item.keys ? textWidth(item.keys, Fonts.dialog) : 0);
        }
        // The keys in a column at the right, as wide as the widest of them.
        const width = Math.round(kItemLeft + widest + widestKeys + kItemRight);
        const keysAt = width - kItemRight - widestKeys;
        popup.style.width = `${width}px`;
        for (const keys of popup.querySelectorAll<HTMLElement>(".keys"))
            keys.style.left = `${Math.round(keysAt) - 2}px`;
        return { popup, actions, layout };
    }

    // The caption with its accelerator underlined, and the keys after it.
    private static write(entry: HTMLElement, caption: string, index: number, keys: string): void {
        const text = make("span", "caption", entry);
        if (index >= 0) {
            text.append(caption.slice(0, index));
            make("span", "accelerator", text).textContent = caption[index];
            text.append(caption.slice(index + 1));
        } else {
            text.textContent = caption;
        }
        entry.setAttribute("aria-label", caption);
        if (keys)
            make("span", "keys", entry).textContent = keys;
    }
}

// How much wider than its caption an entry of the bar is; where an item's
// caption starts in its menu, and how far its keys end from the right.
const kEntryPadding = 12.5;
const kItemLeft = 20;
const kItemRight = 17;
const kKeysGap = 20;

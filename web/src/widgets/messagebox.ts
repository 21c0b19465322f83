// An information message over the window, with one "OK", as the program's
// message box: the window under it takes nothing until it is closed.

function showMessage(language: Language, over: Form, text: string): Promise<void> {
    return new Promise((done) => {
        const shade = make("span", "shade", over.frame);
        const box = make("span", "messagebox", shade);
        box.setAttribute("role", "alertdialog");
        box.setAttribute("aria-modal", "true");
        const message = make("span", "message", box);
        message.id = `message-${over.name}`;
        message.textContent = text;
        box.setAttribute("aria-describedby", message.id);
        box.setAttribute("aria-label", over.caption());
        const ok = make("button", "ok", box);
        ok.type = "button";
        ok.textContent = language.tr("QPlatformTheme", "OK");
        const close = () => {
            shade.remove();
            over.focusFirst();
            done();
        };
        ok.addEventListener("click", close);
        box.addEventListener("keydown", (event) => {
            event.stopPropagation();
            if (event.key === "Escape" || event.key === "Enter") {
                event.preventDefault();
                close();
            }
        });
        ok.focus({ preventScroll: true });
    });
}

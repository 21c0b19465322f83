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

type Answer = "keep" | "discard" | "stay";

interface Question {
    title: string;
    text: string;
    // The captions of the answers; an empty one is not offered.
    keep: string;
    discard: string;
    stay: string;
}

// A question over the window: the first answer offered is the default,
// Escape stays.
function askQuestion(over: Form, question: Question): Promise<Answer> {
    return new Promise((done) => {
        const shade = make("span", "shade", over.frame);
        const box = make("span", "messagebox", shade);
        box.setAttribute("role", "alertdialog");
        box.setAttribute("aria-modal", "true");
        box.setAttribute("aria-label", question.title);
        box.dataset.name = "question";
        const message = make("span", "message", box);
        message.id = `question-${over.name}`;
        message.textContent = question.text;
        box.setAttribute("aria-describedby", message.id);
        const buttons = make("span", "buttons", box);
        const close = (answer: Answer) => {
            shade.remove();
            over.focusFirst();
            done(answer);
        };
        const offered: HTMLButtonElement[] = [];
        for (const answer of ["keep", "discard", "stay"] as Answer[]) {
            if (!question[answer])
                continue;
            const button = make("button", "", buttons);
            button.type = "button";
            button.dataset.answer = answer;
            button.textContent = question[answer];
            button.addEventListener("click", () => close(answer));
            offered.push(button);
        }
        box.addEventListener("keydown", (event) => {
            event.stopPropagation();
            if (event.key === "Escape")
                close("stay");
        });
        offered[0].focus({ preventScroll: true });
    });
}

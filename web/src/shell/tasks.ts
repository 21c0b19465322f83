// Task files in the browser: opened with a file picker or by dropping one
// on the page, saved as a download, or given in the page's address
// (index.html#task=...) so that a teacher can link a variant.

const kTaskMime = "application/x-lsc-task";

// The text of a file the user picked, or null where they chose none.
function pickTaskFile(): Promise<{ name: string; text: string } | null> {
    return new Promise((done) => {
        const input = make("input", "", document.body);
        input.type = "file";
        input.accept = ".lsc,text/plain";
        input.hidden = true;
        input.addEventListener("change", () => {
            const file = input.files?.[0];
            input.remove();
            if (!file) {
                done(null);
                return;
            }
            void file.text().then((text) => done({ name: file.name, text }));
        });
        input.addEventListener("cancel", () => {
            input.remove();
            done(null);
        });
        input.click();
    });
}

// Offers text to the browser to save under the name given.
function download(name: string, text: string, type: string): void {
    const url = URL.createObjectURL(new Blob([text], { type }));
    const link = make("a", "", document.body);
    link.href = url;
    link.download = name;
    link.hidden = true;
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 0);
}

// The task the address gives, as the text of a task file: after
// "#task=", in percent escapes.
function taskInAddress(): string | null {
    const hash = location.hash;
    const key = "#task=";
    if (!hash.startsWith(key))
        return null;
    try {
        return decodeURIComponent(hash.slice(key.length));
    } catch {
        return hash.slice(key.length);
    }
}

// Files dropped anywhere on the page.
function acceptDroppedFiles(open: (name: string, text: string) => void): void {
    document.addEventListener("dragover", (event) => {
        if (event.dataTransfer?.types.includes("Files")) {
            event.preventDefault();
            event.dataTransfer.dropEffect = "copy";
        }
    });
    document.addEventListener("drop", (event) => {
        const file = event.dataTransfer?.files[0];
        if (!file)
            return;
        event.preventDefault();
        void file.text().then((text) => open(file.name, text));
    });
}

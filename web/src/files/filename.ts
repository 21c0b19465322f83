// The name a file the page offers to save takes from what the user typed
// or a task's title, made valid as the program makes it rather than
// refused: a slash, a backslash and : * ? " < > | each become "-", control
// characters blanks, blanks run together, and neither blanks nor dots end
// the name or a dot starts it; a name too long is cut, between letters, so
// that with its extension it takes at most 255 bytes. A name left empty is
// the fallback.

const kMostFileNameBytes = 255;

function validFileName(name: string, extension: string, fallback: string): string {
    const trimmed = (text: string) => text.replace(/^[ .]+|[ .]+$/g, "");
    const made = trimmed(name.replace(/[\/\\:*?"<>|]/g, "-").replace(/[\p{Cc}\p{Z}]/gu, " ").replace(/ {2,}/g, " "));
    const bytes = (text: string) => new TextEncoder().encode(text).length;
    let room = kMostFileNameBytes - bytes(extension);
    let kept = "";
    // By code points, so that a letter outside the first plane stays whole.
    for (const letter of made) {
        room -= bytes(letter);
        if (room < 0)
            break;
        kept += letter;
    }
    kept = trimmed(kept);
    return (kept || fallback) + extension;
}

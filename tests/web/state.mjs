// Two descriptions of what a window shows, lsc-render's (`--states`) and
// the page's (window.lscShownState()), compared: the same named controls
// visible, each with the same text, colour, place and size and enabled
// alike; every drawing with the same elements, in the order painted, each
// at the same place in the same colour; and the same menus, items enabled
// and checked alike. What the pixels cannot tell apart stands out here: a
// switch's blade or an arrow head missing is a few pixels of the window,
// but an element of its own.

import { designs } from './lab.mjs';

// A label is as large as its text: its width and height are the text's as
// the rasterizer sets it, which may end a pixel further on in the browser.
const kTextSized = 1;
// A standard-cell view moves a caption the least distance that clears the
// pixels its text inks of the lines around it; each rasterizer inks a
// glyph's edge a pixel otherwise, so there a label may stand a pixel apart.
const kInkPlaced = 1;
// The answer line draws nothing of its own: it is as wide as the widest of
// its rows, compared each, and of the rows of every answer it has held,
// which on the desktop are those of an earlier run too. Its place is
// compared.
const kExtentOfItsRows = new Set(['answerLine']);

// A label's text as shown. Both write an exponent as <sup> and a coloured
// word as <span style="color:…">, and the program escapes as rich text a
// message the browser holds as plain text; so only the spelling of the
// markup is left out: the letters, and which of them are raised or
// coloured, stay.
function shownText(text) {
    return (text ?? '')
        .replace(/<span style="color:\s*([^"]*?);?">/g, (_, colour) => `<span ${colour.toLowerCase()}>`)
        .replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&amp;/g, '&');
}

const isLabel = (control) => control.kind === 'label';

function rectText([x, y, width, height]) {
    return `[${x}, ${y}, ${width}×${height}]`;
}

const enabledText = (enabled) => enabled ? 'enabled' : 'disabled';
const checkedText = (checked) => checked ? 'checked' : 'not checked';

// Adds "where: what GOT, not WANTED" where the two differ.
function differ(faults, where, what, got, want, shown = JSON.stringify) {
    if (got !== want)
        faults.push(`${where}: ${what}${what ? ' ' : ''}${shown(got)}, not ${shown(want)}`);
}

function compareControl(want, got, inkPlaced, faults) {
    const name = want.name;
    const text = shownText(want.text);
    differ(faults, name, 'the text', shownText(got.text), text);
    differ(faults, name, 'the placeholder', got.placeholder ?? '', want.placeholder ?? '');
    // A colour shows only on a text.
    if (text !== '')
        differ(faults, name, 'written in', got.colour, want.colour, String);
    differ(faults, name, '', got.enabled, want.enabled, enabledText);
    const [x, y, width, height] = want.geometry;
    const [gx, gy, gw, gh] = got.geometry;
    const sized = isLabel(want) ? kTextSized : kExtentOfItsRows.has(name) ? Infinity : 0;
    const placed = isLabel(want) && inkPlaced ? kInkPlaced : 0;
    if (Math.abs(x - gx) > placed || Math.abs(y - gy) > placed || Math.abs(width - gw) > sized ||
        Math.abs(height - gh) > sized)
        faults.push(`${name}: at ${rectText(got.geometry)}, not ${rectText(want.geometry)}`);
}

function compareDrawing(index, want, got, faults) {
    const key = (e) => `${e.kind} ${e.name || '(unnamed)'} ${rectText(e.geometry)} ${e.colour}`;
    const wanted = want.elements.map(key);
    const drawn = got.elements.map(key);
    const missing = wanted.filter((e) => !drawn.includes(e));
    const extra = drawn.filter((e) => !wanted.includes(e));
    for (const e of missing)
        faults.push(`drawing ${index}: not drawn: ${e}`);
    for (const e of extra)
        faults.push(`drawing ${index}: drawn, but not by the program: ${e}`);
    if (missing.length === 0 && extra.length === 0 && wanted.join('\n') !== drawn.join('\n'))
        faults.push(`drawing ${index}: the elements painted in another order`);
}

// The program's caption marks its accelerator with "&", "&&" standing for
// one ampersand.
function accelerator(caption) {
    const at = caption.replace(/&&/g, '\0\0').indexOf('&');
    return at >= 0 ? caption[at + 1].toUpperCase() : '';
}

function compareMenus(path, want, got, faults) {
    const wanted = want.map((item) => item.separator ? '—' : item.name).join(' ');
    const shown = got.map((item) => item.separator ? '—' : item.name).join(' ');
    if (wanted !== shown) {
        faults.push(`menu ${path}: the items ${shown}, not ${wanted}`);
        return;
    }
    want.forEach((item, i) => {
        if (item.separator)
            return;
        const other = got[i];
        const where = `menu item ${item.name}`;
        differ(faults, where, 'the caption', other.text, item.source);
        differ(faults, where, 'the accelerator', other.accelerator, accelerator(item.caption));
        differ(faults, where, 'the keys', other.keys, item.keys);
        differ(faults, where, '', other.enabled, item.enabled, enabledText);
        differ(faults, where, '', other.checked, item.checked, checkedText);
        if (item.items || other.items)
            compareMenus(`${path} ${item.name}`, item.items ?? [], other.items ?? [], faults);
    });
}

// A control, to be named in a fault.
function described(control) {
    return `${JSON.stringify(shownText(control.text))} at ${rectText(control.geometry)}`;
}

// Every way in which the page's description `got` differs from the
// program's `want`, one line each; none where they describe the same
// window.
export function compareStates(want, got) {
    if (!got)
        return ['the page shows no window'];
    if (want.name !== got.name)
        return [`the page shows ${got.name}, not ${want.name}`];
    const faults = [];
    const inkPlaced = designs.window(want.name).kind === 'cellView';
    const shown = new Map(got.controls.map((c) => [c.name, c]));
    for (const control of want.controls) {
        const other = shown.get(control.name);
        if (!other)
            faults.push(`${control.name}: not shown (${control.kind} ${described(control)})`);
        else
            compareControl(control, other, inkPlaced, faults);
    }
    const expected = new Set(want.controls.map((c) => c.name));
    for (const control of got.controls) {
        if (!expected.has(control.name))
            faults.push(`${control.name}: shown, but not by the program (${described(control)})`);
    }
    if (want.drawings.length !== got.drawings.length)
        faults.push(`${got.drawings.length} drawings, not ${want.drawings.length}`);
    else
        want.drawings.forEach((drawing, i) => compareDrawing(i + 1, drawing, got.drawings[i], faults));
    compareMenus('bar', want.menus, got.menus, faults);
    return faults;
}

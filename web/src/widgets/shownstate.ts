// What a window shows where it stands, as data: every named control
// visible on it with its text, its colour and its place, the elements of
// its drawings, and its menu bar's items. The tests hold it against what
// lsc-render writes of the same window in the same state; the page itself
// never reads it.

interface ShownControl extends ShownText {
    name: string;
    geometry: Rect; // in the window's coordinates, under its menu bar
}

interface ShownElement {
    name: string;
    kind: string;
    geometry: Rect; // where it is painted, in the drawing's coordinates
    colour: string;
}

interface ShownMenuItem {
    name?: string;
    text?: string;
    accelerator?: string;
    keys?: string;
    enabled?: boolean;
    checked?: boolean;
    separator?: boolean;
    items?: ShownMenuItem[];
}

interface ShownState {
    name: string;
    controls: ShownControl[];
    drawings: { elements: ShownElement[] }[];
    menus: ShownMenuItem[];
}

// The visible elements of each drawing on the page, by its canvas.
const drawingOfCanvas = new WeakMap<HTMLCanvasElement, () => ShownElement[]>();

function describeDrawing(canvas: HTMLCanvasElement, shownElements: () => ShownElement[]): void {
    drawingOfCanvas.set(canvas, shownElements);
}

function shownState(form: Form): ShownState {
    const root = form.client;
    const base = root.getBoundingClientRect();
    // Where an element's top left corner stands in the window.
    const origin = (element: Element): [number, number] => {
        const box = element.getBoundingClientRect();
        return [Math.round(box.left - base.left), Math.round(box.top - base.top)];
    };
    const visible = (element: Element) => element.checkVisibility({ visibilityProperty: true });
    const controls: ShownControl[] = [];
    for (const element of root.querySelectorAll<HTMLElement>("[data-name]")) {
        if (!visible(element))
            continue;
        const name = element.dataset.name!;
        const widget = Widget.of(element);
        // A page of a page control stands where the page lays it out.
        if (!widget) {
            const box = element.getBoundingClientRect();
            controls.push({ name, geometry: [...origin(element), Math.round(box.width), Math.round(box.height)], enabled: true });
            continue;
        }
        const [x, y, width, height] = widget.geometry();
        const [left, top] = element.parentElement ? origin(element.parentElement) : [0, 0];
        controls.push({ name, geometry: [left + x, top + y, width, height], ...widget.shown() });
    }
    const drawings: ShownState["drawings"] = [];
    for (const canvas of root.querySelectorAll<HTMLCanvasElement>("canvas")) {
        const elements = drawingOfCanvas.get(canvas);
        if (!elements || !visible(canvas))
            continue;
        const [left, top] = origin(canvas);
        drawings.push({ elements: elements().map((e) => ({ ...e,
            geometry: [e.geometry[0] + left, e.geometry[1] + top, e.geometry[2], e.geometry[3]] })) });
    }
    return { name: form.name, controls, drawings, menus: form.menuBar?.shownItems() ?? [] };
}

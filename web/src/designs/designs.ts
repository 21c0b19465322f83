// The windows as the program designs them, exported by lsc-render
// --designs and built into the site as a data script: the index names the
// windows and every circuit's windows by their role; each window's file
// holds its frame, the tables it is built from, its menus and its controls
// as it first shows them. The page names no window and no circuit of its
// own: it reads them here.

type Rect = [number, number, number, number];
type Point = [number, number];

// A text of a design table: translated under its context.
interface DesignText {
    context: string;
    source: string;
    disambiguation?: string;
}

interface DesignFont {
    family: string;
    pixelSize: number;
    bold: boolean;
    italic: boolean;
}

interface DesignControlSpec {
    name: string;
    geometry: Rect;
    caption: DesignText | null;
    hint: DesignText | null;
    box?: string;
}

interface DesignFrame {
    name: string;
    caption: DesignText | null;
    position: Point;
    size: Point;
    border: "fixed" | "sizeable";
    buttons: string[];
    hasMenu: boolean;
}

interface DesignMenuItem {
    name?: string;
    caption?: string;
    source?: string;
    keys?: string;
    checkable?: boolean;
    separator?: boolean;
    items?: DesignMenuItem[];
}

interface DesignControl {
    name: string;
    kind: string;
    geometry: Rect;
    visible: boolean;
    enabled: boolean;
    font: DesignFont;
    colour: string;
    background: string;
    parent?: string;
    text?: string;
    hint?: string;
    shownElements?: string[];
}

interface WindowDesign<D = unknown> {
    name: string;
    kind: string;
    circuit?: string;
    frame: DesignFrame;
    design: D;
    menus: DesignMenuItem[];
    controls: DesignControl[];
}

interface StartDesign {
    picture: DesignControlSpec;
    enter: DesignControlSpec;
    exit: DesignControlSpec;
    openTask: DesignControlSpec;
    language: DesignControlSpec;
}

interface EntryDesign {
    letter: string;
    bevel: DesignControlSpec;
    degreeCaption: DesignControlSpec;
    degreeDisplay: DesignControlSpec;
    degreeDown: DesignControlSpec;
    degreeUp: DesignControlSpec;
    accept: DesignControlSpec;
    back: DesignControlSpec;
    coefficientLabels: DesignControlSpec[];
    coefficientButtons: DesignControlSpec[];
    nothingSetMessage: DesignText;
    typed: { caption: DesignControlSpec; line: DesignControlSpec; message: DesignControlSpec };
}

interface ChoiceDesign {
    choices: { circuit: string; name: string; geometry: Rect; caption: DesignText }[];
    accept: DesignControlSpec;
    back: DesignControlSpec;
}

type DrawingSet = "middle" | "last" | "nextInMiddle" | "nextInLast" | "always";

interface DrawingElement {
    name: string;
    cell: number;
    kind: "line" | "circle" | "arrowDown" | "arrowUp" | "arrowRight" | "risingStroke" | "fallingStroke" | "label";
    geometry: Rect;
    colour: string;
    shown: DrawingSet[];
    highlighted: DrawingSet[];
    // The level of the circuit's line while which alone it shows; null for
    // every level.
    whenLine: boolean | null;
    caption?: string; // the Russian source, translated under "Design"
    font?: number;
    coefficient?: "own" | "second";
    spoken?: DesignText | null;
}

interface ResultLineDesign {
    name: string;
    position: Point;
    caption: string;
    exponentTop: number;
    exponents: string[];
}

// A polynomial with its caption and its name, "b(x)=", before it on its row.
interface ResultDesign {
    caption: DesignControlSpec;
    name: DesignControlSpec;
    lines: ResultLineDesign[];
}

interface CircuitViewDesign {
    size: Point;
    cells: {
        panels: string[];
        contents: string[];
        firstCell: Point;
        step: Point;
        contentOnMenuColour: number;
        contentHiddenUntilSetUp: number;
    };
    result: {
        outputNames: string[];
        firstOutput: Point;
        input: DesignControlSpec;
        inputStep: Point; // how far the input stands on for each cell after the first
        product: ResultDesign;
        remainder: ResultDesign | null;
    };
    drawing: { cellStep: Point; elements: DrawingElement[] };
}

interface CircuitWindowDesign {
    menu: { diagram: string; modes: string; allOnes: string; userSet: string; help: string; exit: string };
    stepButton: Point;
    view: CircuitViewDesign;
}

interface CellViewDesign {
    returnItem: { name: string; caption: DesignText };
    wires: { name: string | null; geometry: Rect; clock: boolean; atLastCell: Rect | null; onlyLastCell: boolean;
        exceptLastCell: boolean }[];
    boxes: { name: string; geometry: Rect; kind: "gate" | "flipFlop"; symbol: string; symbolLabel: string | null;
        symbolAt: Point; clockAt: Point; onlyLastCell: boolean }[];
    texts: { name: string | null; at: Point; caption: string; style: "plain" | "point"; box: string | null }[];
    levels: { name: string; at: Point; signal: CellSignal; box: string | null; onlyLastCell: boolean;
        spoken: DesignText | null }[];
    names: { name: string; geometry: Rect; flipFlop: "first" | "second"; box: string | null; centred: boolean }[];
}

interface DiagramDesign {
    heights: number[];
    lineWidth: number;
    clockLabelLeft: number;
    cellLabelLeft: number;
    lineCaption: DesignText | null; // the row of the circuit's line, where the diagram draws one
    rows: { label: DesignControlSpec & { caption: string }; line: DesignControlSpec }[];
}

interface InitialContentsDesign {
    tabOrder: "firstToLast" | "fromSecond";
    bevel: DesignControlSpec;
    buttons: DesignControlSpec[];
}

interface HelpTextBoxDesign {
    name: string;
    text: string;
    geometry: Rect;
    box: string;
}

interface HelpFigureDesign {
    name: string;
    picture: string;
    geometry: Rect;
    box: string;
}

type HelpPage = "description" | "circuit" | "figures" | "figure3" | "about" | "extras";

interface AboutDesign {
    emblem: DesignControlSpec;
    mailIcon: DesignControlSpec;
    title: DesignControlSpec[];
    titleFont: DesignFont;
    version: DesignControlSpec;
    contacts: DesignControlSpec[];
    textFont: DesignFont;
}

interface TabbedHelpDesign {
    pageControl: Point;
    description: HelpTextBoxDesign;
    circuitCaption: DesignText;
    circuit: HelpTextBoxDesign;
    figure1: HelpFigureDesign;
    figure2: HelpFigureDesign;
    figure3Caption: DesignText;
    figure3: HelpFigureDesign;
    opensOn: HelpPage | null;
    extras: { text: string };
    about: AboutDesign;
}

interface SimpleHelpDesign {
    panel: Rect;
    box: DesignControlSpec;
    text: string;
    polynomial: string;
}

// What lsc-render draws a circuit window at: the run so far and what is
// open, as CircuitWindows::Sample has it.
interface DesignSample {
    name: string;
    k: number;
    g: number;
    n: number;
    a: number;
    init: number;
    presses: number;
    hover: number;
    opened: "nothing" | "diagram" | "allOnes" | "userSet" | "modesMenu" | "reportMenu";
    exercise: boolean;
    flips: number;
    back: number; // presses taken back before the flips
    again: number; // presses made after them
    answer: string | null;
}

interface CircuitRoles {
    circuit: string;
    window: string;
    cells: { onlyCell: string; firstCell: string; lastCell: string; otherCell: string };
    diagram: string;
    initialContents: string;
    help: string;
    choice: string;
    samples: DesignSample[];
}

interface DesignIndex {
    windows: string[];
    fixed: { start: string; gEntry: string; aEntry: string; choice: string; gHelp: string; aHelp: string };
    circuits: CircuitRoles[];
    fonts: DesignFont[];
    colours: { silver: string; menu: string };
}

interface Designs {
    index: DesignIndex;
    windows: Record<string, WindowDesign>;
}

function loadDesigns(): Promise<Designs> {
    return loadData("designs") as Promise<Designs>;
}

// The design of a window by its name, with the tables of its kind.
function designOf<D>(designs: Designs, name: string): WindowDesign<D> {
    const design = designs.windows[name];
    if (!design)
        throw new Error(`no design of the window ${name}`);
    return design as WindowDesign<D>;
}

// A control of the window as it first shows itself.
function controlOf(design: WindowDesign, name: string): DesignControl | undefined {
    return design.controls.find((control) => control.name === name);
}

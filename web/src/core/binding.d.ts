// What lsc-core.js, the core compiled to WebAssembly with its binding
// (web/binding), gives the page. Circuits are named as lsc-trace names
// them, and the page knows them only from circuits().

declare function createLscCore(): Promise<LscCore>;

// A text of the core: the Russian source, translated under its context,
// with the values and then the inner messages in place of %1, %2, ...
interface CoreMessage {
    context: string;
    source: string;
    values: string[];
    inner: CoreMessage[];
}

// g(x) of degree k, a(x) of degree n and the initial contents of cells
// 1..k (entry i-1 for cell i), each list 11 coefficients, entry i for x^i.
interface Entries {
    k: number;
    n: number;
    g: number[];
    a: number[];
    initialCells: number[];
}

interface CircuitInfo {
    name: string;
    title: CoreMessage;
    needsLeadingOne: boolean;
    leavesRemainder: boolean;
    // The circuit's own line beside the flip-flops: one for the circuit,
    // or one for each cell, named for it with the cell's number after.
    line: { name: string; eachCell: boolean };
    // How the result relates to what the circuit takes in, and where
    // initial contents c(x) enter: as coefficients of a(x) above a_n, or
    // added to the product as x^(n+1)·c(x).
    relation: { operation: "quotient" | "product" | "codeword"; contents: "aboveInput" | "addedToProduct" | "addedToShiftedInput" };
}

interface EnteredPolynomial {
    degree: number;
    coefficients: number[];
}

interface PolynomialParse {
    polynomial: EnteredPolynomial | null;
    error: CoreMessage | null;
}

interface ResultParse {
    terms: number[] | null; // exponents, highest first
    error: CoreMessage | null;
}

interface InitialCellsParse {
    initialCells: number[] | null;
    error: CoreMessage | null;
}

interface Task {
    circuit: string | null; // null: the student chooses
    entries: Entries;
    title: string;
}

interface TaskRefusal {
    file: string;
    line: number; // from 1; 0 for the file as a whole
    reason: CoreMessage;
    message: CoreMessage; // the file and the line with the reason
}

interface TaskParse {
    task: Task | null;
    refusal: TaskRefusal | null;
}

// Polynomials as exponents, highest first.
interface ResultCheck {
    holds: boolean;
    left: number[];
    right: number[];
    contents: number[];
    keptTerms: number;
    truncated: boolean;
    checkBits: number[]; // a codeword's check bits worked out apart
    codewordRest: number[]; // what g(x) leaves of the codeword, less the contents' share
}

interface PressRecord {
    press: number;
    phase: number;
    step: number;
    input: number;
    cells: number[]; // cells 1..k
    output: number;
}

// One entry a press, from the first; the flip-flops a list for each cell.
interface SignalHistory {
    count: number;
    g1: boolean[];
    g2: boolean[];
    input: boolean[];
    output: boolean[];
    line: boolean[]; // the circuit's own line, where its diagram draws one
    firstFlipFlops: boolean[][];
    secondFlipFlops: boolean[][];
}

type CellSignal =
    | "clockPhase1"
    | "clockPhase2"
    | "inputBit"
    | "incoming"
    | "feedback"
    | "coefficient"
    | "secondCoefficient"
    | "sumIn"
    | "xorOutput"
    | "firstFlipFlop"
    | "secondFlipFlop"
    | "outputRegister"
    | "feedbackSum"
    | "gateControl"
    | "switchOutput";

interface CellView {
    cell: number;
    lastCell: boolean;
    firstFlipFlop: string; // the flip-flops' names as the view writes them
    secondFlipFlop: string;
    levels: Partial<Record<CellSignal, 0 | 1>>; // the wires the cell has
}

interface StepBits {
    cells: number[];
    output: number;
}

interface ExerciseCheck {
    step: number;
    predicted: StepBits;
    made: StepBits;
    retake: boolean;
    cellsRight: boolean[];
    outputRight: boolean;
    wholeRight: boolean;
}

interface ExerciseAnswer {
    product: number[];
    remainder: number[];
    productRight: boolean;
    remainderRight: boolean;
    retake: boolean;
    wholeRight: boolean;
}

interface ExerciseScore {
    right: number;
    predicted: number;
    retakes: number;
}

// A run of one circuit: the entries, the engine and the exercise that
// follows it. Made only on entries the circuit accepts (refusal() null);
// delete() frees it.
interface CoreRun {
    circuit(): string;
    entries(): Entries;
    // Taken only before the first step; whether they were.
    setInitialCells(cells: number[]): boolean;
    press(): void;
    takeBack(): void;
    reset(): void;
    pressCount(): number;
    stepCount(): number;
    phase(): number; // 0 before the first press, then 1 or 2
    runBegun(): boolean;
    runEnded(): boolean;
    stepsOfRun(): number;
    inputBit(): number;
    outputBit(): number;
    content(cell: number): number;
    firstFlipFlop(cell: number): boolean;
    secondFlipFlop(cell: number): boolean;
    // Cell 1..k for a line of each cell, 0 for one of the circuit.
    lineLevel(cell: number): boolean;
    pressRecord(): PressRecord;
    resultTerms(): number[]; // highest first
    remainderTerms(): number[]; // lowest first
    history(): SignalHistory;
    cellView(cell: number): CellView;

    exerciseOn(): boolean;
    setExerciseOn(on: boolean): void;
    clearExercise(): void;
    prediction(): StepBits | null;
    flipCell(cell: number): void;
    flipOutput(): void;
    latestCheck(): ExerciseCheck | null;
    attempts(): ExerciseCheck[];
    score(): ExerciseScore;
    answerDue(): boolean;
    giveAnswer(product: number[], remainder: number[]): void;
    answer(): ExerciseAnswer | null;
    answers(): ExerciseAnswer[];
    // The run's record as a report carries it, for lsc-grade.
    runRecord(about: { program: string; saved: string; student: string; group: string; title: string }): string;

    delete(): void;
}

interface LscCore {
    circuits(): CircuitInfo[];
    runLength(circuit: string, k: number, n: number): number;
    coefficientIndex(circuit: string, second: boolean, cell: number, k: number): number;
    refusal(circuit: string, entries: Entries): CoreMessage | null;

    parsePolynomial(text: string): PolynomialParse;
    parseResult(text: string): ResultParse;
    formatPolynomial(exponents: number[]): string;
    polynomialText(degree: number, coefficients: number[]): string;
    parseInitialCells(text: string, entries: Entries): InitialCellsParse;
    initialCellsText(entries: Entries): string;
    parseTask(text: string, file: string): TaskParse;
    writeTask(task: Task): string;
    checkResult(circuit: string, entries: Entries, b: number[], r: number[]): ResultCheck;
    // Whether the text holds the name, read as the grader reads names:
    // case, "ё" against "е" and the blanks do not count.
    nameHeldIn(text: string, name: string): boolean;

    Run: new (circuit: string, entries: Entries) => CoreRun;
}

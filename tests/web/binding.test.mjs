// The core's binding as the windows will call it, in the browser: every
// circuit of the registry run press by press against lsc-trace, with the
// flip-flops, the circuit's line, each standard-cell view and the signal
// histories; the entry grammar, task files, the result check and the
// exercise; and the core's messages translated by the page.
import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';

import { launchBrowser, siteFromFolder, trace, traceJson, withSite } from './harness.mjs';

// Launched before the tests are made, since the registry names their
// circuits.
const browser = await launchBrowser();
after(() => browser.close());

// Runs `body(core, argument)` in a page of the site, on the core that
// lsc-core.js makes, with the helper functions declared beside it, and
// gives back what it returns.
function inCore(body, argument, ...helpers) {
    const source = `(async () => {
        ${helpers.map(String).join('\n')}
        const core = await createLscCore();
        return (${body})(core, ${JSON.stringify(argument ?? null)});
    })()`;
    let result;
    return withSite(browser, siteFromFolder, async (page) => {
        result = await page.evaluate(source);
    }).then(() => result);
}

// Entries from typed g(x), a(x) and initial contents, made in the page.
function enteredIn(core, { g, a, init }) {
    const gp = core.parsePolynomial(g).polynomial;
    const ap = core.parsePolynomial(a).polynomial;
    const entries = { k: gp.degree, n: ap.degree, g: gp.coefficients, a: ap.coefficients,
        initialCells: new Array(11).fill(0) };
    entries.initialCells = core.parseInitialCells(init, entries).initialCells;
    return entries;
}

// What every press of a whole run leaves, as the binding gives it.
function runInCore(core, { circuit, task }) {
    const entries = enteredIn(core, task);
    const info = core.circuits().find((c) => c.name === circuit);
    const run = new core.Run(circuit, entries);
    const cells = Array.from({ length: entries.k }, (_, i) => i + 1);
    const presses = [];
    while (!run.runEnded()) {
        run.press();
        presses.push({
            record: run.pressRecord(),
            flipFlops: cells.map((cell) => [run.firstFlipFlop(cell), run.secondFlipFlop(cell)]),
            line: (info.line.eachCell ? cells : [0]).map((cell) => run.lineLevel(cell)),
            views: cells.map((cell) => run.cellView(cell)),
        });
    }
    const result = {
        line: info.line,
        gates: cells.map((cell) => [core.coefficientIndex(circuit, false, cell, entries.k),
            core.coefficientIndex(circuit, true, cell, entries.k)]),
        presses,
        history: run.history(),
        b: run.resultTerms(),
        r: run.remainderTerms(),
        leavesRemainder: info.leavesRemainder,
        steps: run.stepsOfRun(),
        runLength: core.runLength(circuit, entries.k, entries.n),
        holds: core.checkResult(circuit, entries, run.resultTerms(), run.remainderTerms()).holds,
        wrongHolds: core.checkResult(circuit, entries, [...run.resultTerms(), 25], run.remainderTerms()).holds,
    };
    run.delete();
    return result;
}

// A wire of a standard-cell view by the name lsc-trace's --cell gives it.
// The gate's control line is the circuit's own line, which the trace
// writes once, under the line's name.
function wireName(signal, view, run) {
    const [own, second] = run.gates[view.cell - 1];
    return {
        clockPhase1: 'C1', clockPhase2: 'C2', inputBit: 'вход', incoming: 'в_ячейку', feedback: 'ОС',
        coefficient: `g${own}`, secondCoefficient: `g${second}`, sumIn: 'сумма', xorOutput: '=1',
        firstFlipFlop: view.firstFlipFlop, secondFlipFlop: view.secondFlipFlop, outputRegister: 'выход',
        feedbackSum: 'ОС_до_ключа', gateControl: run.line.name, switchOutput: 'переключатель',
    }[signal];
}

function pressOf(run, press, viewedCell) {
    const level = (high) => (high ? '1' : '0');
    const levels = {};
    press.flipFlops.forEach(([first, second], i) => {
        levels[`TT${i + 1}.1`] = level(first);
        levels[`TT${i + 1}.2`] = level(second);
    });
    press.line.forEach((high, i) => {
        levels[run.line.eachCell ? `${run.line.name}${i + 1}` : run.line.name] = level(high);
    });
    const view = press.views[viewedCell - 1];
    for (const [signal, high] of Object.entries(view.levels))
        levels[wireName(signal, view, run)] = String(high);
    return { ...press.record, levels };
}

const kTasks = [
    { name: 'x^4 + x over x^3 + x + 1', g: 'x^3 + x + 1', a: 'x^4 + x', init: '000' },
    { name: 'initial contents 101', g: '1011', a: '1101', init: '101' },
    { name: 'one cell', g: 'x', a: 'x^2 + 1', init: '1' },
    { name: 'one cell, constant term 1', g: 'x + 1', a: 'x^2 + 1', init: '1' },
    { name: 'ten cells, all ones', g: 'x^10 + x^3 + 1', a: 'x^10 + x', init: 'ones' },
];

const circuits = await inCore((core) => core.circuits().map((c) => c.name));

describe('every circuit of the registry, press by press as lsc-trace gives it', () => {
    test('the registry names the circuits as lsc-trace does', () => {
        assert.deepEqual(circuits, ['mul1', 'mul2', 'div', 'enc']);
    });
    for (const circuit of circuits) {
        for (const task of kTasks) {
            test(`${circuit}, ${task.name}`, async () => {
                const options = ['--circuit', circuit, '--g', task.g, '--a', task.a, '--init', task.init];
                // A task the circuit refuses the trace refuses too.
                const refused = await inCore((core, { circuit, task }) => core.refusal(circuit, enteredIn(core, task)),
                    { circuit, task }, enteredIn);
                if (refused !== null) {
                    assert.throws(() => trace(...options), (error) => error.status === 2);
                    return;
                }
                const run = await inCore(runInCore, { circuit, task }, enteredIn);
                const k = run.presses[0].record.cells.length;
                for (const cell of [1, k]) {
                    const expected = traceJson(...options, '--cell', String(cell));
                    assert.deepEqual(run.presses.map((press) => pressOf(run, press, cell)), expected.presses,
                        `cell ${cell}`);
                    assert.deepEqual(run.b, expected.result.b);
                    assert.deepEqual(run.r, run.leavesRemainder ? expected.result.r : []);
                }
                const rows = traceJson(...options).presses;
                const history = run.history;
                assert.equal(history.count, rows.length);
                assert.deepEqual(history.g1, rows.map((row) => row.phase === 1));
                assert.deepEqual(history.g2, rows.map((row) => row.phase === 2));
                assert.deepEqual(history.input, rows.map((row) => row.input === 1));
                assert.deepEqual(history.output, rows.map((row) => row.output === 1));
                for (let cell = 1; cell <= k; ++cell) {
                    assert.deepEqual(history.firstFlipFlops[cell - 1], rows.map((row) => row.levels[`TT${cell}.1`] === '1'));
                    assert.deepEqual(history.secondFlipFlops[cell - 1], rows.map((row) => row.levels[`TT${cell}.2`] === '1'));
                }
                assert.equal(run.steps, rows.at(-1).step);
                assert.equal(run.runLength, run.steps);
                assert.ok(run.holds, 'the result checks');
                assert.ok(!run.wrongHolds, 'a wrong result does not');
            });
        }
    }
});

test('a press taken back, a new start, and initial contents only before the first step', async () => {
    for (const circuit of circuits) {
        const walk = await inCore((core, circuit) => {
            const zero = new Array(11).fill(0);
            const entries = { k: 3, n: 4, g: [1, 1, 0, 1, ...zero.slice(4)], a: [0, 1, 0, 0, 1, ...zero.slice(5)],
                initialCells: zero };
            const run = new core.Run(circuit, entries);
            const setBefore = run.setInitialCells([1, 0, 1, ...zero.slice(3)]);
            const shownBefore = [1, 2, 3].map((cell) => run.content(cell));
            const forward = [];
            while (!run.runEnded()) {
                run.press();
                forward.push(run.pressRecord());
            }
            const setDuring = run.setInitialCells(zero);
            const back = [];
            while (run.pressCount() > 0) {
                run.takeBack();
                back.push(run.pressRecord());
            }
            run.press();
            run.press();
            run.reset();
            const afterReset = { record: run.pressRecord(), begun: run.runBegun(), ended: run.runEnded(),
                contents: [1, 2, 3].map((cell) => run.content(cell)) };
            run.delete();
            return { setBefore, shownBefore, forward, setDuring, back, afterReset };
        }, circuit);
        const expected = traceJson('--circuit', circuit, '--g', '1011', '--a', '10010', '--init', '101').presses
            .map(({ levels, ...record }) => record);
        assert.ok(walk.setBefore, circuit);
        assert.deepEqual(walk.shownBefore, [1, 0, 1], circuit);
        assert.deepEqual(walk.forward, expected, circuit);
        assert.ok(!walk.setDuring, circuit);
        const start = { press: 0, phase: 0, step: 0, input: 0, cells: [1, 0, 1], output: 0 };
        assert.deepEqual(walk.back, [...expected.slice(0, -1).reverse(), start], circuit);
        assert.deepEqual(walk.afterReset, { record: start, begun: false, ended: false, contents: [1, 0, 1] }, circuit);
    }
});

test('entries a circuit refuses, and what the page must not hand in', async () => {
    const got = await inCore((core) => {
        const zero = new Array(11).fill(0);
        const constant = { k: 0, n: 0, g: [1, ...zero.slice(1)], a: [1, ...zero.slice(1)], initialCells: zero };
        const leadingZero = { ...constant, k: 3, g: [0, 1, 1, 0, ...zero.slice(4)] };
        const thrown = (make) => {
            try {
                make();
                return null;
            } catch (error) {
                return `${error.constructor.name}: ${error.message}`;
            }
        };
        return {
            constant: core.circuits().map((c) => core.refusal(c.name, constant)),
            leadingZero: core.circuits().map((c) => core.refusal(c.name, leadingZero)),
            thrown: [
                thrown(() => new core.Run('div', leadingZero)),
                thrown(() => new core.Run('nonesuch', { ...leadingZero, g: [1, 1, 0, 1, ...zero.slice(4)] })),
                thrown(() => core.refusal('div', { ...constant, g: [1] })),
                thrown(() => core.refusal('div', { ...constant, k: 11 })),
                thrown(() => core.formatPolynomial(['x'])),
                thrown(() => core.parseInitialCells('1', null)),
            ],
            // The core goes on after a refusal.
            afterwards: core.formatPolynomial([3, 1, 0]),
        };
    });
    const degree = { context: 'CircuitRegistry', source: 'Степень многочлена g(x) должна быть не меньше 1', values: [], inner: [] };
    const leading = { context: 'CircuitRegistry', source: 'Последний коэффициент многочлена g(x), должен быть установлен в 1',
        values: [], inner: [] };
    assert.deepEqual(got.constant, [degree, degree, degree, degree]);
    assert.deepEqual(got.leadingZero, [null, null, leading, leading]);
    assert.deepEqual(got.thrown, [
        'TypeError: lsc core: entries that the circuit refuses',
        'TypeError: lsc core: the name of a circuit of the registry expected',
        'TypeError: lsc core: 11 coefficients expected',
        'TypeError: lsc core: a degree from 0 to 10 expected',
        'TypeError: lsc core: a whole number expected',
        'TypeError: lsc core: entries {k, n, g, a, initialCells} expected',
    ]);
    assert.equal(got.afterwards, 'x^3 + x + 1');
});

describe('the entry grammar, read with its messages and written back', () => {
    const coefficients = (...bits) => [...bits, ...new Array(11 - bits.length).fill(0)];
    test('polynomials', async () => {
        const texts = ['x^3 + x + 1', 'х3+х+1', '0110', ' 1 ', 'y', '0', 'x^11', '1021'];
        const got = await inCore((core, texts) => texts.map((text) => {
            const parse = core.parsePolynomial(text);
            return parse.polynomial
                ? { ...parse, written: core.polynomialText(parse.polynomial.degree, parse.polynomial.coefficients) }
                : parse;
        }), texts);
        const read = (degree, bits, written) => ({ polynomial: { degree, coefficients: coefficients(...bits) }, error: null, written });
        const refused = (source, values) => ({ polynomial: null, error: { context: 'EntryText', source, values, inner: [] } });
        assert.deepEqual(got, [
            read(3, [1, 1, 0, 1], 'x^3 + x + 1'),
            read(3, [1, 1, 0, 1], 'x^3 + x + 1'),
            read(3, [0, 1, 1, 0], '0110'),
            read(0, [1], '1'),
            refused('«%1» — не член многочлена вида 1, x или x^3', ['y']),
            refused('ни один коэффициент не равен 1', []),
            refused('степень %1 больше %2', ['11', '10']),
            refused('в строке битов «%1» есть цифра %2, а коэффициенты — только 0 и 1', ['1021', '2']),
        ]);
    });

    test('results and initial contents', async () => {
        const got = await inCore((core) => {
            const zero = new Array(11).fill(0);
            const entries = { k: 3, n: 1, g: [1, 1, 0, 1, ...zero.slice(4)], a: [1, 1, ...zero.slice(2)], initialCells: zero };
            const withCells = (text) => core.parseInitialCells(text, entries);
            return {
                results: ['0', 'x^20 + 1', '1011', 'x^21'].map((text) => core.parseResult(text)),
                formatted: [[0, 4, 1], []].map((terms) => core.formatPolynomial(terms)),
                cells: ['ones', '101', '10'].map(withCells),
                written: core.initialCellsText({ ...entries, initialCells: withCells('011').initialCells }),
            };
        });
        assert.deepEqual(got.results.map((r) => r.terms), [[], [20, 0], [3, 1, 0], null]);
        assert.deepEqual(got.results[3].error.values, ['21', '20']);
        assert.deepEqual(got.formatted, ['x^4 + x + 1', '0']);
        assert.deepEqual(got.cells.map((c) => c.initialCells), [coefficients(1, 1, 1), coefficients(1, 0, 1), null]);
        assert.equal(got.cells[2].error.context, 'EntryText');
        assert.deepEqual(got.cells[2].error.values, ['3', '10']);
        assert.equal(got.written, '011');
    });
});

test('task files read, written as lsc-trace writes them, and refused with the line', async () => {
    const text = 'lsc-task 1\n# Лабораторная работа 2\ntitle: Вариант 7\ncircuit: mul1\ng: x^3 + x + 1\na: x^4 + x\ninit: 101\n';
    const got = await inCore(async (core, text) => {
        const read = core.parseTask(text, 't.lsc');
        const untitled = { ...read.task, title: '' };
        const refused = core.parseTask('lsc-task 1\ng: 1011\ncolour: red\n', 't.lsc');
        return {
            read,
            written: core.writeTask(untitled),
            again: core.parseTask(core.writeTask(read.task), 't.lsc').task,
            unnamed: core.parseTask('lsc-task 1\ng: 1011\na: 1\n', 't.lsc').task.circuit,
            refused,
            english: (await Language.of('en')).text(refused.refusal.message),
        };
    }, text);
    assert.equal(got.read.refusal, null);
    assert.equal(got.read.task.circuit, 'mul1');
    assert.equal(got.read.task.title, 'Вариант 7');
    assert.deepEqual(got.read.task.entries.initialCells.slice(0, 3), [1, 0, 1]);
    assert.equal(got.written, trace('--circuit', 'mul1', '--g', 'x^3+x+1', '--a', 'x^4+x', '--init', '101', '--format', 'task'));
    assert.deepEqual(got.again, got.read.task);
    assert.equal(got.unnamed, null);
    assert.equal(got.refused.task, null);
    assert.equal(got.refused.refusal.line, 3);
    assert.equal(got.refused.refusal.reason.source, 'неизвестный ключ «%1»: ожидаются circuit, g, a, init и title');
    assert.equal(got.english, '“t.lsc”, line 3: unknown key “colour”: expected circuit, g, a, init and title');
});

test('the exercise: predictions checked, a retake, and the result written at the end', async () => {
    const got = await inCore((core) => {
        const zero = new Array(11).fill(0);
        // x^4 + x over x^3 + x + 1: step 1 leaves cells 100, step 2 010, no output.
        const entries = { k: 3, n: 4, g: [1, 1, 0, 1, ...zero.slice(4)], a: [0, 1, 0, 0, 1, ...zero.slice(5)],
            initialCells: zero };
        const run = new core.Run('div', entries);
        const seen = [];
        const look = (what) => seen.push({ what, prediction: run.prediction(), latest: run.latestCheck(),
            score: run.score(), answerDue: run.answerDue() });
        run.setExerciseOn(true);
        look('on');
        run.flipCell(1);
        run.press();
        look('step 1, predicted right');
        run.press();
        run.press();
        look('step 2, predicted wrong');
        run.takeBack();
        run.flipCell(2);
        run.flipCell(1);
        run.press();
        look('step 2 again, right');
        run.setExerciseOn(false);
        while (!run.runEnded())
            run.press();
        look('ended with the mode off');
        run.setExerciseOn(true);
        look('on again');
        run.giveAnswer([1], [2]);
        run.giveAnswer([0], [2]);
        const answered = { answer: run.answer(), answers: run.answers(), due: run.answerDue() };
        run.takeBack();
        run.press();
        run.giveAnswer([0], [2]);
        const again = { answer: run.answer(), count: run.answers().length };
        const attempts = run.attempts().map((a) => [a.step, a.retake, a.wholeRight]);
        run.clearExercise();
        const cleared = { attempts: run.attempts(), score: run.score() };
        run.delete();
        return { seen, answered, again, attempts, cleared };
    });
    const bits = (cells, output) => ({ cells, output });
    const check = (step, predicted, made, cellsRight, retake = false) => ({ step, predicted, made, retake, cellsRight,
        outputRight: predicted.output === made.output, wholeRight: cellsRight.every(Boolean) && predicted.output === made.output });
    const score = (right, predicted, retakes) => ({ right, predicted, retakes });
    assert.deepEqual(got.seen, [
        { what: 'on', prediction: bits([0, 0, 0], 0), latest: null, score: score(0, 0, 0), answerDue: false },
        { what: 'step 1, predicted right', prediction: null,
            latest: check(1, bits([1, 0, 0], 0), bits([1, 0, 0], 0), [true, true, true]), score: score(1, 1, 0), answerDue: false },
        { what: 'step 2, predicted wrong', prediction: null,
            latest: check(2, bits([1, 0, 0], 0), bits([0, 1, 0], 0), [false, false, true]), score: score(1, 2, 0), answerDue: false },
        { what: 'step 2 again, right', prediction: null,
            latest: check(2, bits([0, 1, 0], 0), bits([0, 1, 0], 0), [true, true, true], true), score: score(1, 2, 1),
            answerDue: false },
        { what: 'ended with the mode off', prediction: null, latest: null, score: score(1, 2, 1), answerDue: false },
        { what: 'on again', prediction: null, latest: null, score: score(1, 2, 1), answerDue: true },
    ]);
    const answer = (product, productRight, retake) => ({ product, remainder: [2], productRight, remainderRight: true,
        retake, wholeRight: productRight });
    assert.deepEqual(got.answered, { answer: answer([1], true, false), answers: [answer([1], true, false)], due: false });
    assert.deepEqual(got.again, { answer: answer([0], false, true), count: 2 });
    assert.deepEqual(got.attempts, [[1, false, true], [2, false, false], [2, true, true]]);
    assert.deepEqual(got.cleared, { attempts: [], score: score(0, 0, 0) });
});

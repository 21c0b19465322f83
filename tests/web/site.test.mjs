// The lab in the browser as a student works it, opened from its folder and
// from a web server: the worked division run to its end with the report's
// table of presses equal to lsc-trace's, every circuit of the registry run
// the same way, the exercise predicted right and wrong with its score and
// made again, its report against lsc-grade's grade, a task from the page's
// address and from a file, a task saved, the report page's name and face,
// English, a run made with the keyboard alone, and the menu's check mark
// against lsc-render's picture.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { comparePictures } from './compare.mjs';
import { devices, launchBrowser, openPage, serveSite, siteFromFolder, trace, traceCsv, withSite } from './harness.mjs';
import { control, designs, fixed, menuItem, openCircuit, playSample, pressToTheEnd, rolesOf, shownForm } from './lab.mjs';
import { decodePng } from './png.mjs';

let browser;
let server;
before(async () => {
    browser = await launchBrowser();
    server = await serveSite();
});
after(async () => {
    await browser?.close();
    await server?.close();
});

const spoken = (page, selector) => page.getAttribute(selector, 'aria-label');

// The result lines of the window as a screen reader says them.
async function resultOf(page, form) {
    const result = designs.window(form).design.view.result;
    const lines = [];
    for (const line of [...result.product.lines, ...(result.remainder?.lines ?? [])]) {
        if (await page.isVisible(control(form, line.name)))
            lines.push(await spoken(page, control(form, line.name)));
    }
    return lines;
}

// The report of the run where it stands, its table of presses as lsc-trace
// writes its CSV: press, step, phase, input, cells, output.
async function reportTable(page, form) {
    await menuItem(page, form, 'reportMenu');
    await menuItem(page, form, 'reportSave');
    await page.click('[data-name="studentDialog"] button[type="submit"]');
    await page.waitForSelector('.report:not([hidden]) table.presses');
    return page.$$eval('.report table.presses tbody tr', (rows) =>
        rows.map((row) => Array.from(row.cells, (cell) => cell.textContent)));
}

// lsc-trace's rows in the report's columns.
function tracedRows(...args) {
    const [header, ...rows] = traceCsv(...args).map((line) => line.split(','));
    const at = (name) => header.indexOf(name);
    const cells = header.filter((name) => /^cell\d+$/.test(name));
    return rows.map((row) => [row[at('press')], row[at('step')], `G${row[at('phase')]}`, row[at('input')],
        ...cells.map((cell) => row[at(cell)]), row[at('output')]]);
}

describe('the division of x^4 + x by x^3 + x + 1', () => {
    const form = rolesOf('div').window;
    for (const where of [
        { name: 'opened from its folder', base: () => siteFromFolder },
        { name: 'from a web server', base: () => server.url },
    ]) {
        test(where.name, () =>
            withSite(browser, where.base(), async (page) => {
                await openCircuit(page, 'div', 'x^3 + x + 1', 'x^4 + x');
                assert.equal(await shownForm(page), form);
                await pressToTheEnd(page, form);
                assert.deepEqual(await resultOf(page, form), ['b(x) = x', 'r(x) = x^2']);
                assert.equal(await page.textContent(control(form, 'progressLabel')), 'Шаг 5 из 5, фаза 2');
                assert.equal(await spoken(page, control(form, 'bPolynomial')), 'b(x) = x');
                assert.deepEqual(await reportTable(page, form), tracedRows('--circuit', 'div', '--g', 'x^3+x+1', '--a', 'x^4+x'));
                assert.match(await page.textContent('.report'), /Равенство b\(x\)·g\(x\) \+ r\(x\) = a\(x\) выполняется/);
            }));
    }

    test('taken back a press, started over and run to the end from the menu', () =>
        withSite(browser, siteFromFolder, async (page) => {
            await openCircuit(page, 'div', '1011', '10010');
            await pressToTheEnd(page, form);
            await menuItem(page, form, 'N16');
            await menuItem(page, form, 'stepBack');
            assert.deepEqual(await resultOf(page, form), []);
            assert.equal(await page.textContent(control(form, 'progressLabel')), 'Шаг 5 из 5, фаза 1');
            assert.ok(await page.isEnabled(control(form, 'Button1')));
            await page.keyboard.press('Control+R');
            assert.equal(await page.textContent(control(form, 'progressLabel')), 'Шаг 0 из 5');
            await page.keyboard.press('Control+End');
            assert.deepEqual(await resultOf(page, form), ['b(x) = x', 'r(x) = x^2']);
        }));
});

test('every circuit of the registry is offered and runs as lsc-trace runs it', () =>
    withSite(browser, siteFromFolder, async (page) => {
        const offered = designs.window(fixed.choice).design.choices.map((c) => c.circuit);
        assert.deepEqual(offered, designs.index.circuits.map((c) => c.circuit));
        const tasks = [['x^3 + x + 1', 'x^4 + x'], ['1101', '111'], ['x^2 + 1', 'x^10 + x^3']];
        for (const circuit of offered) {
            for (const [g, a] of tasks) {
                await openPage(page, siteFromFolder);
                await openCircuit(page, circuit, g, a);
                const form = rolesOf(circuit).window;
                await pressToTheEnd(page, form);
                const traced = JSON.parse(trace('--circuit', circuit, '--g', g, '--a', a, '--format', 'json'));
                assert.deepEqual(await reportTable(page, form), tracedRows('--circuit', circuit, '--g', g, '--a', a),
                    `${circuit} on ${g}, ${a}`);
                assert.ok(traced.presses.length > 0);
            }
        }
    }));

describe('entries refused', () => {
    const cases = [
        { name: 'a term of no polynomial', form: fixed.gEntry, text: 'y', message: '«y» — не член многочлена вида 1, x или x^3' },
        { name: 'a degree above 10', form: fixed.gEntry, text: 'x^11', message: 'Степень 11 больше 10' },
    ];
    for (const c of cases) {
        test(c.name, () =>
            withSite(browser, siteFromFolder, async (page) => {
                await page.click(control(fixed.start, designs.window(fixed.start).design.enter.name));
                await page.fill(control(c.form, 'polynomialField'), c.text);
                await page.press(control(c.form, 'polynomialField'), 'Enter');
                assert.equal(await page.textContent(control(c.form, 'polynomialMessage')), c.message);
                assert.equal(await page.inputValue(control(c.form, 'polynomialField')), c.text);
                assert.equal(await shownForm(page), c.form);
            }));
    }

    test('a division by a g(x) of leading coefficient 0 goes back to g(x)', () =>
        withSite(browser, siteFromFolder, async (page) => {
            await openCircuit(page, 'div', '0110', '1');
            assert.equal(await page.textContent('.messagebox .message'),
                'Последний коэффициент многочлена g(x), должен быть установлен в 1');
            await page.click('.messagebox button');
            assert.equal(await shownForm(page), fixed.gEntry);
        }));
});

describe('"Проверь себя"', () => {
    const form = rolesOf('div').window;
    const panels = designs.window(form).design.view.cells.panels;

    // Predicts every step of x^4 + x over x^3 + x + 1 as lsc-trace gives it,
    // but for the steps listed, where cell 1 is flipped.
    async function predict(page, wrongSteps) {
        const [, ...rows] = traceCsv('--circuit', 'div', '--g', '1011', '--a', '10010');
        const steps = rows.map((row) => row.split(',')).filter((row) => row[1] === '1');
        for (const [i, row] of steps.entries()) {
            const cells = row.slice(4, 7).map(Number);
            const output = Number(row[7]);
            if (wrongSteps.includes(i + 1))
                cells[0] ^= 1;
            const prediction = async () => (await page.$$eval(panels.slice(0, 3).map((p) => control(form, p)).join(','),
                (all) => all.map((p) => p.textContent)));
            const shown = (await prediction()).map(Number);
            for (let cell = 1; cell <= 3; ++cell) {
                if (shown[cell - 1] !== cells[cell - 1])
                    await page.keyboard.press(String(cell));
            }
            const out = designs.window(form).design.view.result.outputNames[2];
            if (Number(await page.textContent(control(form, out))) !== output)
                await page.keyboard.press('o');
            await page.click(control(form, 'Button1'));
            await page.click(control(form, 'Button1'));
        }
    }

    test('predicted right, the answer right', () =>
        withSite(browser, siteFromFolder, async (page) => {
            await openCircuit(page, 'div', '1011', '10010');
            await page.keyboard.press('Control+T');
            await predict(page, []);
            assert.equal(await page.textContent(control(form, 'scoreLabel')), 'Верно: 5 из 5');
            assert.deepEqual(await resultOf(page, form), [], 'the result waits for the answer');
            await page.fill(control(form, 'productAnswer'), 'x');
            await page.fill(control(form, 'remainderAnswer'), 'x^2');
            await page.press(control(form, 'remainderAnswer'), 'Enter');
            assert.equal(await spoken(page, control(form, 'answerMarks')), 'Ответ: b(x) = x, верно; r(x) = x^2, верно');
            assert.deepEqual(await resultOf(page, form), ['b(x) = x', 'r(x) = x^2']);
        }));

    test('predicted wrong twice, the answer wrong', () =>
        withSite(browser, siteFromFolder, async (page) => {
            await openCircuit(page, 'div', '1011', '10010');
            await page.keyboard.press('Control+T');
            await predict(page, [2, 4]);
            assert.equal(await page.textContent(control(form, 'scoreLabel')), 'Верно: 3 из 5');
            await page.fill(control(form, 'productAnswer'), 'x + 1');
            await page.fill(control(form, 'remainderAnswer'), '0');
            await page.click(control(form, 'checkAnswer'));
            assert.equal(await spoken(page, control(form, 'answerMarks')), 'Ответ: b(x) = x + 1, неверно; r(x) = 0, неверно');
            await menuItem(page, form, 'reportMenu');
            await menuItem(page, form, 'reportPrint');
            await page.click('[data-name="studentDialog"] button[type="submit"]');
            const report = await page.textContent('.report');
            assert.match(report, /Проверь себя\s*Верно: 3 из 5/);
            assert.match(report, /Ответ: b\(x\) = x \+ 1 — неверно, b\(x\) = x/);
            assert.equal(await page.$$eval('.report table.predictions td.wrong', (cells) => cells.length), 2);
        }));
});

// A variant of a group that lsc-trace writes, of `group` variants or one
// for each student of a roster of those lines, with the steps of its run as
// the trace gives them: the cells after each step and the output bit, and
// the result as the answer line takes it.
function variantOfGroup(group, number) {
    const folder = mkdtempSync(join(tmpdir(), 'lsc-group-'));
    const roster = join(folder, 'roster.csv');
    if (typeof group !== 'number')
        writeFileSync(roster, group.map((line) => `${line}\n`).join(''));
    const out = join(folder, 'group');
    trace(...(typeof group === 'number' ? ['--variants', String(group)] : ['--roster', roster]),
        '--seed', '5', '--circuit', 'div', '--lang', 'ru', '--out', out);
    const file = join(out, `variant-${String(number).padStart(2, '0')}.lsc`);
    const [header, ...rows] = traceCsv('--task', file).map((line) => line.split(','));
    const cellColumns = header.filter((name) => /^cell\d+$/.test(name)).map((name) => header.indexOf(name));
    const steps = rows.filter((row) => row[header.indexOf('phase')] === '1').map((row) => ({
        cells: cellColumns.map((column) => Number(row[column])),
        output: Number(row[header.indexOf('output')]),
    }));
    const traced = JSON.parse(trace('--task', file, '--format', 'json'));
    return { folder, group: out, file, steps, b: traced.result.b, r: [...traced.result.r].reverse() };
}

// Typed as the answer line takes a polynomial, and as the report writes it
// with its exponents raised, read as text.
const typedTerms = (terms) => terms.map((e) => (e === 0 ? '1' : e === 1 ? 'x' : `x^${e}`)).join(' + ') || '0';
const reportTerms = (terms) => typedTerms(terms).replaceAll('^', '');

// The prediction of a step set by clicks on the cells and the output, cell
// 1 flipped where it is to be wrong, and checked by "Шаг".
async function predictStep(page, form, step, wrong = false) {
    const k = step.cells.length;
    const wanted = [...step.cells];
    if (wrong)
        wanted[0] ^= 1;
    const panels = designs.window(form).design.view.cells.panels;
    for (let cell = 1; cell <= k; ++cell) {
        if (Number(await page.textContent(control(form, panels[cell - 1]))) !== wanted[cell - 1])
            await page.click(control(form, panels[cell - 1]));
    }
    const output = control(form, designs.window(form).design.view.result.outputNames[k - 1]);
    if (Number(await page.textContent(output)) !== step.output)
        await page.click(output);
    await page.click(control(form, 'Button1'));
}

async function answer(page, form, b, r) {
    await page.fill(control(form, 'productAnswer'), typedTerms(b));
    await page.fill(control(form, 'remainderAnswer'), typedTerms(r));
    await page.click(control(form, 'checkAnswer'));
}

async function saveReport(page, form, name, group = '') {
    await menuItem(page, form, 'reportMenu');
    await menuItem(page, form, 'reportSave');
    await page.fill('[data-name="studentDialog"] input[name="studentName"]', name);
    await page.fill('[data-name="studentDialog"] input[name="studentGroup"]', group);
    await page.click('[data-name="studentDialog"] button[type="submit"]');
    await page.waitForSelector('.report:not([hidden])');
}

// The record downloaded from the report page, as lsc-grade grades it.
async function gradedRecord(page, { folder, group }) {
    const saved = page.waitForEvent('download');
    await page.click('[data-name="saveRecord"]');
    const download = await saved;
    const record = join(folder, download.suggestedFilename());
    await download.saveAs(record);
    const csv = join(folder, 'grades.csv');
    execFileSync(process.env.LSC_GRADE, ['--group', group, '--csv', csv, '--lang', 'ru', record]);
    const [columns, graded] = readFileSync(csv, 'utf8').replace(/^\uFEFF/, '').trimEnd().split('\r\n').map((line) => line.split(','));
    return { file: download.suggestedFilename(), value: (name) => graded[columns.indexOf(name)] };
}

// The student types the name otherwise than the roster, which the title
// holds: the record is named once, and graded as theirs.
test('a variant of a group run in "Проверь себя", its record downloaded and graded by lsc-grade', () =>
    withSite(browser, siteFromFolder, async (page) => {
        const variant = variantOfGroup(['Лебедева Алёна;ИУ5-31'], 1);
        const chooser = page.waitForEvent('filechooser');
        await page.click(control(fixed.start, designs.window(fixed.start).design.openTask.name));
        await (await chooser).setFiles(variant.file);
        const form = rolesOf('div').window;
        await page.waitForSelector(`[data-form="${form}"]:not([hidden])`);
        await page.keyboard.press('Control+T');
        // Every step predicted as the trace gives it, but for the first,
        // where cell 1 is flipped.
        for (const [i, step] of variant.steps.entries()) {
            await predictStep(page, form, step, i === 0);
            await page.click(control(form, 'Button1'));
        }
        await answer(page, form, variant.b, variant.r);
        await saveReport(page, form, 'лебедева алена', 'ИУ5-31');
        const { file, value } = await gradedRecord(page, variant);
        assert.equal(file, 'Вариант 01 — Лебедева Алёна.lsc-run');
        const steps = variant.steps.length;
        assert.deepEqual([value('name'), value('group'), value('variant'), value('steps_right'), value('steps'),
            value('retakes'), value('answer_right'), value('flags')],
            ['лебедева алена', 'ИУ5-31', '01', String(steps - 1), String(steps), '0', '1', '']);
    }));

test('a step and the answer made again: the report lists every check and answer in order, as lsc-grade counts them', () =>
    withSite(browser, siteFromFolder, async (page) => {
        const variant = variantOfGroup(2, 2);
        const form = rolesOf('div').window;
        await page.goto('about:blank');
        await page.goto(`${siteFromFolder}index.html#task=${encodeURIComponent(readFileSync(variant.file, 'utf8'))}`);
        await page.waitForSelector('body[data-ready]');
        await page.keyboard.press('Control+T');
        const steps = variant.steps;
        assert.ok(steps.length >= 2);
        // Step 2 predicted wrong, taken back and predicted right; the rest
        // right.
        await predictStep(page, form, steps[0]);
        await page.click(control(form, 'Button1'));
        await predictStep(page, form, steps[1], true);
        await menuItem(page, form, 'stepBack');
        for (const step of steps.slice(1)) {
            await predictStep(page, form, step);
            await page.click(control(form, 'Button1'));
        }
        // The answer wrong, a press taken back, the run ended again and
        // the answer right.
        const wrongB = variant.b.includes(0) ? variant.b.filter((e) => e !== 0) : [...variant.b, 0];
        await answer(page, form, wrongB, variant.r);
        await menuItem(page, form, 'stepBack');
        await page.click(control(form, 'Button1'));
        await answer(page, form, variant.b, variant.r);
        await saveReport(page, form, 'Смирнова Алёна');

        const report = await page.textContent('.report');
        const score = `Верно: ${steps.length - 1} из ${steps.length} (повторов: 1)`;
        assert.match(report, new RegExp(`Проверь себя\\s*${score.replace(/[()]/g, '\\$&')}`));
        assert.deepEqual(await page.$$eval('.report table.predictions thead th', (cells) => cells.map((c) => c.textContent)),
            ['Шаг', 'Прогноз', 'Верно', 'Повтор', ...steps[0].cells.map((_, i) => String(i + 1)), 'Выход']);
        const checked = await page.$$eval('.report table.predictions tbody tr', (rows) =>
            rows.map((row) => [row.cells[0].textContent, ...Array.from(row.cells).slice(-2).map((c) => c.textContent)]));
        assert.deepEqual(checked, [['1', 'да', ''], ['2', 'нет', ''], ['2', 'да', 'повтор'],
            ...steps.slice(2).map((_, i) => [String(i + 3), 'да', ''])]);
        const answers = await page.$$eval('.report p', (lines) =>
            lines.map((p) => p.textContent).filter((text) => text.startsWith('Ответ')));
        assert.deepEqual(answers, [
            `Ответ: b(x) = ${reportTerms(wrongB)} — неверно, b(x) = ${reportTerms(variant.b)}`,
            `Ответ: r(x) = ${reportTerms(variant.r)} — верно`,
            `Ответ (повтор): b(x) = ${reportTerms(variant.b)} — верно`,
            `Ответ (повтор): r(x) = ${reportTerms(variant.r)} — верно`,
        ]);
        // The grade counts what the report says: the first check of each
        // step, the retake, and the first answer.
        const { value } = await gradedRecord(page, variant);
        assert.deepEqual([value('variant'), value('steps_right'), value('steps'), value('retakes'), value('answer_right')],
            ['02', String(steps.length - 1), String(steps.length), '1', '0']);
    }));

describe('tasks', () => {
    const task = 'lsc-task 1\ntitle: Вариант 7\ncircuit: mul1\ng: x^3 + x + 1\na: x^4 + x\ninit: 101\n';
    const form = rolesOf('mul1').window;

    test('in the page\'s address, straight into its circuit with its initial contents', () =>
        withSite(browser, siteFromFolder, async (page) => {
            await page.goto('about:blank');
            await page.goto(`${siteFromFolder}index.html#task=${encodeURIComponent(task)}`);
            await page.waitForSelector('body[data-ready]');
            assert.equal(await shownForm(page), form);
            const panels = designs.window(form).design.view.cells.panels;
            assert.deepEqual(await Promise.all(panels.slice(0, 3).map((p) => spoken(page, control(form, p)))),
                ['Ячейка 1: 1', 'Ячейка 2: 0', 'Ячейка 3: 1']);
            await pressToTheEnd(page, form);
            assert.deepEqual(await reportTable(page, form),
                tracedRows('--circuit', 'mul1', '--g', 'x^3+x+1', '--a', 'x^4+x', '--init', '101'));
        }));

    test('from a file, and saved again as it was', () =>
        withSite(browser, siteFromFolder, async (page) => {
            const folder = mkdtempSync(join(tmpdir(), 'lsc-task-'));
            const file = join(folder, 'variant.lsc');
            writeFileSync(file, task);
            const chooser = page.waitForEvent('filechooser');
            await page.click(control(fixed.start, designs.window(fixed.start).design.openTask.name));
            await (await chooser).setFiles(file);
            await page.waitForSelector(`[data-form="${form}"]:not([hidden])`);
            await menuItem(page, form, 'reportMenu');
            const saved = page.waitForEvent('download');
            await menuItem(page, form, 'saveTask');
            const download = await saved;
            assert.equal(download.suggestedFilename(), 'Вариант 7.lsc');
            const path = join(folder, 'saved.lsc');
            await download.saveAs(path);
            assert.equal(readFileSync(path, 'utf8'),
                trace('--circuit', 'mul1', '--g', 'x^3+x+1', '--a', 'x^4+x', '--init', '101', '--format', 'task')
                    .replace('lsc-task 1\n', 'lsc-task 1\ntitle: Вариант 7\n'));
        }));

    // Followed while a circuit's run is in the exercise, the link asks
    // first, as "Другая схема…" does; "Остаться" keeps the run.
    test('a link to another task followed from a circuit window leaves it for that task', () =>
        withSite(browser, siteFromFolder, async (page) => {
            await page.goto('about:blank');
            await page.goto(`${siteFromFolder}index.html#task=${encodeURIComponent(task)}`);
            await page.waitForSelector('body[data-ready]');
            await page.keyboard.press('Control+T');
            await page.click(control(form, 'Button1'));
            const other = 'lsc-task 1\ntitle: Вариант 8\ncircuit: enc\ng: x^3 + x + 1\na: x^3 + x^2 + 1\n';
            const follow = (text) => page.evaluate((t) => { location.hash = `task=${encodeURIComponent(t)}`; }, text);
            await follow(other);
            await page.click('[data-name="question"] button[data-answer="stay"]');
            assert.equal(await shownForm(page), form);
            await follow(`${other}\n`);
            await page.click('[data-name="question"] button[data-answer="discard"]');
            const encoder = rolesOf('enc').window;
            assert.equal(await shownForm(page), encoder);
            assert.match(await page.textContent(`[data-form="${encoder}"] .title`), /^Вариант 8 — /);
        }));

    test('a task that cannot be read is refused with the reason, and nothing changes', () =>
        withSite(browser, siteFromFolder, async (page) => {
            // A link followed while the page is open.
            await page.evaluate((text) => { location.hash = `task=${encodeURIComponent(text)}`; }, 'lsc-task 1\ng: 1011\n');
            assert.equal(await page.textContent('.messagebox .message'), '«#task»: нет строки «a: …»: не задан многочлен a(x)');
            await page.click('.messagebox button');
            assert.equal(await shownForm(page), fixed.start);
        }));
});

// What is shown stands whole inside what the screen shows.
async function shownWhole(page, selector) {
    const [box, seen] = await page.$eval(selector, (element) => {
        const { left, top, right, bottom } = element.getBoundingClientRect();
        return [[left, top, right, bottom], [window.visualViewport.width, window.visualViewport.height]];
    });
    assert.ok(box[0] >= 0 && box[1] >= 0 && box[2] <= seen[0] && box[3] <= seen[1],
        `${selector} spans ${box.map(Math.round)}, the screen shows ${seen.map(Math.round)}`);
}

const openTask = async (page, task) => {
    await page.goto('about:blank');
    await page.goto(`${siteFromFolder}index.html#task=${encodeURIComponent(task)}`);
    await page.waitForSelector('body[data-ready]');
};

describe('on screens of every size', () => {
    const task = 'lsc-task 1\ntitle: Вариант 7\ncircuit: div\ng: x^3 + x + 1\na: x^4 + x\n';
    const form = rolesOf('div').window;
    const shown = '.frame:not([hidden])';

    for (const device of ['Pixel 5', 'Pixel 5 landscape']) {
        test(`on a phone (${device}), each window, the student dialog and the report page stand whole on the screen, and taps play the run`, () =>
            withSite(browser, siteFromFolder, async (page) => {
                await shownWhole(page, shown);
                await openTask(page, task);
                assert.equal(await shownForm(page), form);
                await shownWhole(page, shown);
                await page.tap(control(form, 'Button1'));
                await page.tap(control(form, 'Button1'));
                assert.match(await page.textContent(shown), /Шаг 1 из 5, фаза 2/);
                await pressToTheEnd(page, form);
                await menuItem(page, form, 'reportMenu');
                await menuItem(page, form, 'reportSave');
                await shownWhole(page, '[data-name="studentDialog"]');
                await page.tap('[data-name="studentDialog"] button[type="submit"]');
                await page.waitForSelector('.report:not([hidden])');
                const sheet = await page.$eval('.report .sheet', (element) => element.getBoundingClientRect().right);
                assert.ok(sheet <= await page.evaluate(() => window.visualViewport.width), 'the report is as wide as the screen');
                await page.tap('[data-name="leaveReport"]');
                await shownWhole(page, shown);
                // The phone turned the other way.
                const [width, height] = [devices[device].viewport.width, devices[device].viewport.height];
                await page.setViewportSize({ width: height, height: width });
                await page.waitForFunction(() => new Promise(requestAnimationFrame).then(() => true));
                await shownWhole(page, shown);
            }, { device: devices[device] }));
    }

    // A tablet held upright has room for the widest circuit window, not at
    // its designed place: it is moved in, not made smaller.
    test('a window with room on the screen but not at its designed place is moved in as far as it must', () =>
        withSite(browser, siteFromFolder, async (page) => {
            await openTask(page, task.replace('circuit: div', 'circuit: enc'));
            const encoder = rolesOf('enc').window;
            assert.equal(await shownForm(page), encoder);
            await shownWhole(page, shown);
            const [left] = designs.window(encoder).frame.position;
            assert.ok(await page.$eval(shown, (frame) => frame.offsetLeft) < left);
            assert.equal(await page.evaluate(() => window.visualViewport.scale), 1);
        }, { device: devices['iPad Mini'] }));

    test('a screen with room keeps the windows at their designed places', () =>
        withSite(browser, siteFromFolder, async (page) => {
            await openTask(page, task);
            const [left, top] = designs.window(form).frame.position;
            assert.deepEqual(await page.$eval(shown, (frame) => [frame.offsetLeft, frame.offsetTop]), [left, top]);
        }));
});

// A press beside an open menu closes it, and is not taken for a click on
// what it lands on; a press on the menu bar's other menu opens that.
test('a press beside an open menu closes it and does nothing else', () =>
    withSite(browser, siteFromFolder, async (page) => {
        await openCircuit(page, 'div', 'x^3 + x + 1', 'x^4 + x');
        const form = rolesOf('div').window;
        const modes = `[data-form="${form}"] .menubar [data-name="N16"]`;
        const popupShown = () => page.$eval(`[data-form="${form}"] .menubar .popup:not([hidden])`, () => true).catch(() => false);
        await page.click(modes);
        assert.ok(await popupShown());
        await page.click(control(form, 'Button1'));
        assert.ok(!await popupShown());
        assert.match(await page.textContent(`[data-form="${form}"]`), /Шаг 0 из 5/);
        await page.click(control(form, 'Button1'));
        assert.match(await page.textContent(`[data-form="${form}"]`), /Шаг 1 из 5, фаза 1/);
        await page.click(modes);
        await page.click(`[data-form="${form}"] .menubar [data-name="reportMenu"]`);
        assert.ok(await popupShown());
        await page.keyboard.press('Escape');
        assert.ok(!await popupShown());
    }));

test('in English from the translation, and the language chosen is remembered', () =>
    withSite(browser, siteFromFolder, async (page) => {
        const start = designs.window(fixed.start).design;
        assert.equal(await page.getAttribute('html', 'lang'), 'en');
        assert.equal(await page.textContent(control(fixed.start, start.enter.name)), 'Start');
        await openCircuit(page, 'div', 'x^3 + x + 1', 'x^4 + x');
        const form = rolesOf('div').window;
        assert.equal(await page.textContent(control(form, 'Button1')), 'Step');
        await page.click(control(form, 'Button1'));
        assert.equal(await page.textContent(control(form, 'progressLabel')), 'Step 1 of 5, phase 1');
        await openPage(page, siteFromFolder);
        assert.equal(await page.textContent(control(fixed.start, start.language.name)), 'Русский');
        await page.click(control(fixed.start, start.language.name));
        await page.waitForFunction((name) => document.querySelector(`[data-name="${name}"]`)?.textContent === 'Вход',
            start.enter.name);
        await openPage(page, siteFromFolder);
        assert.equal(await page.textContent(control(fixed.start, start.enter.name)), 'Вход');
        assert.deepEqual(await page.evaluate(() => Object.keys(localStorage)), ['lsc.language']);
    }, { locale: 'en-US' }));

test('a run with the keyboard alone: typing, Enter, the arrows, Space, the menus by Alt', () =>
    withSite(browser, siteFromFolder, async (page) => {
        const key = (k) => page.keyboard.press(k);
        await key('Enter'); // "Вход" has the keyboard
        await page.keyboard.type('x^3 + x + 1');
        await key('Enter'); // "Принять"
        assert.equal(await shownForm(page), fixed.aEntry);
        await page.keyboard.type('x^4 + x');
        await key('Enter');
        assert.equal(await shownForm(page), fixed.choice);
        // The choice: the arrow keys walk the circuits to the division, and
        // Enter takes the one they are on.
        const choices = designs.window(fixed.choice).design.choices;
        const division = choices.findIndex((c) => c.circuit === 'div');
        for (let i = 0; i < division; ++i)
            await key('ArrowDown');
        await key('Enter');
        const form = rolesOf('div').window;
        assert.equal(await shownForm(page), form);
        for (let press = 0; press < 10; ++press)
            await key(press % 2 ? 'Enter' : 'Space');
        assert.deepEqual(await resultOf(page, form), ['b(x) = x', 'r(x) = x^2']);
        await key('Backspace');
        assert.equal(await page.textContent(control(form, 'progressLabel')), 'Шаг 5 из 5, фаза 1');
        await key('Alt+L'); // "Д" on the Russian layout: the diagram
        assert.equal(await shownForm(page), rolesOf('div').diagram);
    }));

test('Enter refuses where "Принять" refuses: no coefficient set, and a circuit the entries do not suit', () =>
    withSite(browser, siteFromFolder, async (page) => {
        const key = (k) => page.keyboard.press(k);
        const shownMessage = async () => {
            const message = await page.textContent('.messagebox .message');
            await page.click('.messagebox button');
            return message;
        };
        await key('Enter');
        await key('Enter'); // nothing typed, nothing set
        assert.equal(await shownMessage(), 'Не определён ни один коэффициент многочлена g(x)');
        assert.equal(await shownForm(page), fixed.gEntry);
        await page.keyboard.type('0110');
        await key('Enter');
        await page.keyboard.type('1');
        await key('Enter');
        const division = designs.window(fixed.choice).design.choices.findIndex((c) => c.circuit === 'div');
        for (let i = 0; i < division; ++i)
            await key('ArrowDown');
        await key('Enter');
        assert.equal(await shownMessage(), 'Последний коэффициент многочлена g(x), должен быть установлен в 1');
        assert.equal(await shownForm(page), fixed.gEntry);
    }));

test('a screen reader finds every value by the name the program gives it', () =>
    withSite(browser, siteFromFolder, async (page) => {
        const named = async (role, name) => assert.equal(await page.getByRole(role, { name, exact: true }).count(), 1,
            `${role} "${name}"`);
        await page.click(control(fixed.start, designs.window(fixed.start).design.enter.name));
        await named('textbox', 'Многочлен g(x)');
        await page.fill(control(fixed.gEntry, 'polynomialField'), 'x^3 + x + 1');
        await page.press(control(fixed.gEntry, 'polynomialField'), 'Enter');
        await page.click(control(fixed.aEntry, designs.window(fixed.aEntry).design.back.name));
        await named('status', 'Степень g(x): 3');
        await named('button', 'Коэффициент g1: 1');
        await named('button', 'Увеличить степень');
        await page.goto('about:blank');
        await openPage(page, siteFromFolder);
        await openCircuit(page, 'div', 'x^3 + x + 1', 'x^4 + x');
        const form = rolesOf('div').window;
        await page.click(control(form, 'Button1'));
        await named('button', 'Шаг');
        await named('button', 'Ячейка 1: 1');
        await named('img', 'Вход: 1');
        await named('img', 'Выход: 0');
        await named('img', 'g(x) = x^3 + x + 1');
        await named('img', 'Коэффициент a4: 1, подан на вход');
        await named('img', 'Коэффициент b4: 0, только что с выхода');
        await named('img', 'Коэффициент b0: ещё не получен');
        await named('img', 'b(x) = …');
        await named('menuitem', 'Диаграмма');
        await page.keyboard.press('Control+T');
        await page.click(control(form, 'Button1'));
        await named('button', 'Ячейка 2: прогноз 0');
        await page.click(control(form, 'Button1'));
        await named('img', 'Выход: 0, верно');
    }));

describe('the report page', () => {
    const form = rolesOf('div').window;
    const opened = (title) => `lsc-task 1\n${title ? `title: ${title}\n` : ''}circuit: div\ng: 1011\na: 10010\n`;
    // The page's title is the name "Save as PDF" offers: the program's
    // report's name, made a valid file name.
    const cases = [
        { title: 'Вариант 02', student: 'Смирнова Алёна', name: 'Вариант 02 — Смирнова Алёна' },
        { title: '', student: 'Иванов Пётр', name: 'Отчёт — Схема деления — Иванов Пётр' },
        { title: '', student: '', name: 'Отчёт — Схема деления' },
        { title: 'Вариант 7: Иванов Пётр', student: 'иванов пётр', name: 'Вариант 7- Иванов Пётр' },
        { title: '.Группа 1/2 ...', student: '', name: 'Группа 1-2' },
        { title: 'Вариант 3', student: 'Петров  Иван', name: 'Вариант 3 — Петров Иван' },
    ];
    test('named for who and what it is, as the program names the report', () =>
        withSite(browser, siteFromFolder, async (page) => {
            for (const c of cases) {
                await page.goto('about:blank');
                await page.goto(`${siteFromFolder}index.html#task=${encodeURIComponent(opened(c.title))}`);
                await page.waitForSelector('body[data-ready]');
                await page.click(control(form, 'Button1'));
                await saveReport(page, form, c.student);
                assert.equal(await page.title(), c.name, `${c.title} for ${c.student}`);
            }
        }));

    test('set in the sans face of the program\'s report', () =>
        withSite(browser, siteFromFolder, async (page) => {
            await openCircuit(page, 'div', '1011', '10010');
            await pressToTheEnd(page, form);
            await saveReport(page, form, 'Смирнова Алёна');
            const faces = await page.$$eval('.report .sheet :is(h1, h2, p, th, td)', (texts) =>
                [...new Set(texts.map((text) => getComputedStyle(text).fontFamily.split(',')[0].trim()))]);
            assert.deepEqual(faces, ['"Liberation Sans"']);
        }));
});

test('"Проверь себя" checked in its menu shows its mark in the item, where the program draws it', () =>
    withSite(browser, siteFromFolder, async (page) => {
        const rendered = mkdtempSync(join(tmpdir(), 'lsc-render-'));
        try {
            execFileSync(process.env.LSC_RENDER, [rendered], { stdio: 'ignore' });
            const samples = designs.index.circuits.flatMap((roles) => roles.samples
                .filter((sample) => sample.opened === 'modesMenu' && sample.exercise).map((sample) => ({ roles, sample })));
            assert.ok(samples.length > 0);
            for (const { roles, sample } of samples) {
                await openPage(page, siteFromFolder);
                const shown = await playSample(page, roles, sample);
                const menu = page.locator(`[data-form="${shown.form}"] .popup:not([hidden])`);
                // The checked item up to its caption, where only the mark is.
                const band = await menu.evaluate((popup) => {
                    const item = popup.querySelector('.menuitem.checked');
                    const [p, i, c] = [popup, item, item.querySelector('.caption')].map((e) => e.getBoundingClientRect());
                    return { x: Math.round(i.left - p.left), y: Math.round(i.top - p.top),
                        width: Math.round(c.left - i.left), height: Math.round(i.height) };
                });
                const crop = ({ width, data }) => {
                    const part = { width: band.width, height: band.height, data: Buffer.alloc(4 * band.width * band.height) };
                    for (let y = 0; y < band.height; ++y)
                        data.copy(part.data, 4 * y * band.width, 4 * ((band.y + y) * width + band.x), 4 * ((band.y + y) * width + band.x + band.width));
                    return part;
                };
                const program = crop(decodePng(readFileSync(join(rendered, `${shown.form}-${sample.name}.png`))));
                const web = crop(decodePng(await menu.screenshot()));
                assert.ok(program.data.some((channel, i) => i % 4 === 0 && channel < 64), 'the program draws a mark there');
                assert.equal(comparePictures(program, web).unmatched, 0, `${shown.form}-${sample.name}`);
            }
        } finally {
            rmSync(rendered, { recursive: true, force: true });
        }
    }));

test('in English from a task link: a caption wider than its slot moves what follows it on its row', () =>
    withSite(browser, siteFromFolder, async (page) => {
        for (const roles of designs.index.circuits) {
            const task = `lsc-task 1\ncircuit: ${roles.circuit}\ng: 1011\na: 10010\n`;
            await page.goto('about:blank');
            await page.goto(`${siteFromFolder}index.html#task=${encodeURIComponent(task)}`);
            await page.waitForSelector('body[data-ready]');
            await pressToTheEnd(page, roles.window);
            const { product, remainder } = designs.window(roles.window).design.view.result;
            for (const row of [product, remainder].filter(Boolean)) {
                const [caption, name, line] = await Promise.all([row.caption.name, row.name.name, row.lines[0].name]
                    .map((label) => page.$eval(control(roles.window, label), (e) => e.getBoundingClientRect().toJSON())));
                const what = `${roles.window}: ${await page.textContent(control(roles.window, row.caption.name))}`;
                assert.ok(caption.right <= name.left, `${what} runs into its name`);
                assert.ok(name.right <= line.left, `${what}: the name runs into the polynomial`);
            }
        }
    }, { locale: 'en-US' }));

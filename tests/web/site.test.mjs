// The site as a student uses it: opened from its folder or from a web
// server, a circuit chosen from the registry's list, g(x) and a(x) typed,
// the run pressed to its end, and every press in the table as lsc-trace
// writes it.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launchBrowser, openPage, serveSite, siteFromFolder, traceCsv, withSite } from './harness.mjs';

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

async function enter(page, circuit, g, a) {
    await page.selectOption('#circuit', circuit);
    await page.fill('#g', g);
    await page.fill('#a', a);
    await page.click('#accept');
}

async function pressToTheEnd(page) {
    while (await page.isEnabled('#step'))
        await page.click('#step');
}

// The header and the rows, each as a line of CSV.
async function table(page) {
    return page.$$eval('#presses tr', (rows) =>
        rows.map((row) => Array.from(row.cells, (cell) => cell.textContent).join(',')));
}

async function resultLines(page) {
    return page.$$eval('#result p', (lines) => lines.map((line) => line.textContent));
}

describe('the division of x^4 + x by x^3 + x + 1', () => {
    for (const where of [
        { name: 'opened from its folder', base: () => siteFromFolder },
        { name: 'from a web server', base: () => server.url },
    ]) {
        test(where.name, () =>
            withSite(browser, where.base(), async (page) => {
                await enter(page, 'div', 'x^3 + x + 1', 'x^4 + x');
                await pressToTheEnd(page);
                assert.deepEqual(await table(page), traceCsv('--circuit', 'div', '--g', 'x^3+x+1', '--a', 'x^4+x'));
                assert.deepEqual(await resultLines(page), ['b(x) = x', 'r(x) = x^2']);
                assert.equal(await page.textContent('#progress'), 'Шаг 5 из 5, фаза 2');
            }));
    }

    test('taken back a press and started over', () =>
        withSite(browser, siteFromFolder, async (page) => {
            const expected = traceCsv('--circuit', 'div', '--g', '1011', '--a', '10010');
            await enter(page, 'div', '1011', '10010');
            await pressToTheEnd(page);
            await page.click('#stepBack');
            assert.deepEqual(await table(page), expected.slice(0, -1));
            assert.deepEqual(await resultLines(page), []);
            assert.equal(await page.textContent('#progress'), 'Шаг 5 из 5, фаза 1');
            assert.ok(await page.isEnabled('#step'));
            await page.click('#step');
            assert.deepEqual(await table(page), expected);
            await page.click('#restart');
            assert.deepEqual(await table(page), expected.slice(0, 1));
            assert.equal(await page.textContent('#progress'), 'Шаг 0 из 5');
            assert.ok(await page.isDisabled('#stepBack'));
        }));
});

test('the choice offers every circuit of the registry, and each runs as lsc-trace runs it', () =>
    withSite(browser, siteFromFolder, async (page) => {
        const offered = await page.$$eval('#circuit option', (options) =>
            options.map((option) => [option.value, option.textContent]));
        assert.deepEqual(offered, [
            ['mul1', 'Схема умножения (вариант 1)'],
            ['mul2', 'Схема умножения (вариант 2)'],
            ['div', 'Схема деления'],
            ['enc', 'Кодер циклического кода'],
        ]);
        const runs = [
            { circuit: 'mul1', g: 'x^3 + x + 1', a: 'x^4 + x', result: ['b(x) = x^7 + x^5 + x^2 + x'] },
            { circuit: 'mul2', g: '1101', a: '111', result: ['b(x) = x^5 + x + 1'] },
            { circuit: 'mul2', g: 'x', a: 'x^3 + 1', result: ['b(x) = x^4 + x'] },
            { circuit: 'mul1', g: '0110', a: '11', result: ['b(x) = x^3 + x'] },
            { circuit: 'div', g: 'x^2 + 1', a: 'x^10 + x^3', result: ['b(x) = x^8 + x^6 + x^4 + x^2 + x + 1', 'r(x) = x + 1'] },
            { circuit: 'enc', g: 'x^3 + x + 1', a: 'x^3 + x^2 + 1', result: ['b(x) = x^6 + x^5 + x^3 + 1', 'r(x) = 1'] },
        ];
        for (const run of runs) {
            await enter(page, run.circuit, run.g, run.a);
            await pressToTheEnd(page);
            assert.deepEqual(await table(page), traceCsv('--circuit', run.circuit, '--g', run.g, '--a', run.a), run.circuit);
            assert.deepEqual(await resultLines(page), run.result, run.circuit);
        }
    }));

describe('entries refused', () => {
    const cases = [
        { name: 'a term of no polynomial', circuit: 'div', g: 'y', a: '1', message: 'g(x): «y» — не член многочлена вида 1, x или x^3' },
        { name: 'a degree above 10', circuit: 'mul1', g: '1', a: 'x^11', message: 'a(x): степень 11 больше 10' },
        { name: 'a division by a g(x) of leading coefficient 0', circuit: 'div', g: '0110', a: '1',
            message: 'Последний коэффициент многочлена g(x), должен быть установлен в 1' },
        { name: 'a circuit of no cell', circuit: 'mul2', g: '1', a: '1', message: 'Степень многочлена g(x) должна быть не меньше 1' },
        { name: 'an encoder by a g(x) of constant term 0', circuit: 'enc', g: 'x^3 + x', a: '1',
            message: 'Коэффициент g0 многочлена g(x) должен быть установлен в 1' },
    ];
    for (const c of cases) {
        test(c.name, () =>
            withSite(browser, siteFromFolder, async (page) => {
                await enter(page, c.circuit, c.g, c.a);
                assert.equal(await page.textContent('#message'), c.message);
                assert.ok(await page.isHidden('#run'));
            }));
    }
});

test('in English from the translation, and the language chosen is remembered', () =>
    withSite(browser, siteFromFolder, async (page) => {
        const captions = await page.$$eval('label[for=circuit], #circuit option, #accept, #step, #stepBack, #restart',
            (elements) => elements.map((e) => e.textContent));
        assert.deepEqual(captions, ['Choose an operation', 'Multiplication circuit (variant 1)',
            'Multiplication circuit (variant 2)', 'Division circuit', 'Cyclic code encoder', 'Accept', 'Step', 'Step back',
            'Start over']);
        await enter(page, 'div', 'x^3 + x + 1', 'x^4 + x');
        await page.click('#step');
        assert.equal(await page.textContent('#progress'), 'Step 1 of 5, phase 1');
        await enter(page, 'div', '0110', '1');
        assert.equal(await page.textContent('#message'), 'The leading coefficient of g(x) must be set to 1');

        await page.click('#language');
        assert.equal(await page.textContent('#step'), 'Шаг');
        assert.equal(await page.getAttribute('html', 'lang'), 'ru');
        await openPage(page, siteFromFolder);
        assert.equal(await page.textContent('#accept'), 'Принять');
        await page.click('#language');
        await page.waitForFunction(() => document.getElementById('accept').textContent === 'Accept');
        await openPage(page, siteFromFolder);
        assert.equal(await page.textContent('#accept'), 'Accept');
    }, { locale: 'en-US' }));

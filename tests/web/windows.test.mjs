// Every designed window in the browser against lsc-render's picture of the
// same window in the same state: the moments of every circuit's run that
// the designs' index names, played on the page as a user plays them, the
// windows before any circuit, the typed entries and the help pages. The
// pictures must be of the same size, and differ in no more than a small
// share of their pixels (compare.mjs says what counts as the same pixel).
// Beside each picture lsc-render writes what the window shows as data, and
// the page describes its window the same way: both must describe the same
// controls, texts, colours, places and drawing elements (state.mjs), which
// a share of pixels cannot tell for an element of a few pixels. The
// browser's pictures, lsc-render's and a picture of where they differ are
// left in LSC_WINDOWS_OUT, when it is set, to be looked at.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { comparePictures } from './compare.mjs';
import { launchBrowser, siteFromFolder, withSite } from './harness.mjs';
import { control, designs, fixed, menuItem, openCircuit, playSample } from './lab.mjs';
import { decodePng } from './png.mjs';
import { compareStates } from './state.mjs';

// The share of a window's pixels that may differ. Text is laid out by
// another rasterizer in the browser than in Qt, with other hinting: a
// glyph's edges shade otherwise and a word may end a pixel further on. The
// controls, lines, circles, arrow heads, pulses and every letter's place
// must match; a label, a control or a line missing or misplaced differs by
// more than this in any window.
const kTolerance = 0.015;

let browser;
let rendered;
let renderedInEnglish;
const out = process.env.LSC_WINDOWS_OUT;

before(async () => {
    browser = await launchBrowser();
    rendered = mkdtempSync(join(tmpdir(), 'lsc-render-'));
    execFileSync(process.env.LSC_RENDER, ['--states', rendered], { stdio: 'ignore' });
    renderedInEnglish = mkdtempSync(join(tmpdir(), 'lsc-render-en-'));
    execFileSync(process.env.LSC_RENDER, ['--states', '--lang', 'en', renderedInEnglish], { stdio: 'ignore' });
    if (out)
        mkdirSync(out, { recursive: true });
});
after(async () => {
    await browser?.close();
    for (const folder of [rendered, renderedInEnglish]) {
        if (folder)
            rmSync(folder, { recursive: true, force: true });
    }
});

// The window shown, or the element given, against lsc-render's picture,
// and the window's description against lsc-render's.
async function compareWith(page, picture, element = '.frame:not([hidden]) .window', language = 'ru') {
    const folder = language === 'ru' ? rendered : renderedInEnglish;
    const described = JSON.parse(readFileSync(join(folder, `${picture}.state.json`), 'utf8'));
    const faults = compareStates(described, await page.evaluate(() => window.lscShownState()));
    const shot = await page.locator(element).first().screenshot();
    const expected = readFileSync(join(folder, `${picture}.png`));
    const result = comparePictures(decodePng(expected), decodePng(shot));
    if (out) {
        const kept = language === 'ru' ? picture : `${picture}-${language}`;
        writeFileSync(join(out, `${kept}-web.png`), shot);
        writeFileSync(join(out, `${kept}-qt.png`), expected);
        if (result.diff)
            writeFileSync(join(out, `${kept}-diff.png`), result.diff);
    }
    assert.deepEqual(faults, [], `${picture}: the page describes another window than the program`);
    const got = decodePng(shot);
    const want = decodePng(expected);
    assert.deepEqual([got.width, got.height], [want.width, want.height], `${picture}: the size`);
    assert.ok(result.fraction <= kTolerance,
        `${picture}: ${(100 * result.fraction).toFixed(2)}% of the pixels differ, more than ${100 * kTolerance}%`);
}

describe('every circuit at the moments lsc-render draws', () => {
    for (const roles of designs.index.circuits) {
        for (const sample of roles.samples) {
            test(`${roles.window}, ${sample.name}`, () =>
                withSite(browser, siteFromFolder, async (page) => {
                    const shown = await playSample(page, roles, sample);
                    if (shown.menu)
                        await compareWith(page, `${shown.form}-${sample.name}`, `[data-form="${shown.form}"] .popup:not([hidden])`);
                    else
                        await compareWith(page, `${shown.form}-${sample.name}`);
                }));
        }
    }
});

describe('the windows before a circuit', () => {
    const start = designs.window(fixed.start).design;
    const gEntry = designs.window(fixed.gEntry).design;
    const aEntry = designs.window(fixed.aEntry).design;

    test('the start window, the entries, their help and the choice as they first show', () =>
        withSite(browser, siteFromFolder, async (page) => {
            await compareWith(page, fixed.start);
            await page.click(control(fixed.start, start.enter.name));
            await compareWith(page, fixed.gEntry);
            await menuItem(page, fixed.gEntry, 'N1');
            await compareWith(page, fixed.gHelp);
            await menuItem(page, fixed.gHelp, 'N1');
            await page.click(control(fixed.gEntry, gEntry.coefficientButtons[0].name));
            await page.click(control(fixed.gEntry, gEntry.accept.name));
            await compareWith(page, fixed.aEntry);
            await menuItem(page, fixed.aEntry, 'N1');
            await compareWith(page, fixed.aHelp);
            await menuItem(page, fixed.aHelp, 'N1');
            await page.click(control(fixed.aEntry, aEntry.coefficientButtons[0].name));
            await page.click(control(fixed.aEntry, aEntry.accept.name));
            await compareWith(page, fixed.choice);
        }));

    // lsc-render's typed entries: each typed on its window's line, then
    // Enter; an entry taken is drawn as the user finds it again with
    // "Вернуться" in the next window.
    const typed = [
        { form: fixed.gEntry, name: 'typed', text: 'x^3+x+1' },
        { form: fixed.gEntry, name: 'refused', text: 'x^3 + y + 1' },
        { form: fixed.aEntry, name: 'typed-longest', text: 'x10+x9+x8+x7+x6+x5+x4+x3+x2+x+1' },
        { form: fixed.aEntry, name: 'leading-zero', text: '00101' },
        { form: fixed.aEntry, name: 'refused-longest', text: '1021 0100 101' },
    ];
    test('a polynomial typed and entered, or refused', () =>
        withSite(browser, siteFromFolder, async (page) => {
            await page.click(control(fixed.start, start.enter.name));
            for (const entry of typed) {
                if (entry.form === fixed.aEntry && await page.isHidden(`[data-form="${fixed.aEntry}"]`)) {
                    await page.fill(control(fixed.gEntry, 'polynomialField'), 'x^3+x+1');
                    await page.click(control(fixed.gEntry, gEntry.accept.name));
                }
                await page.fill(control(entry.form, 'polynomialField'), entry.text);
                await page.press(control(entry.form, 'polynomialField'), 'Enter');
                if (await page.isHidden(`[data-form="${entry.form}"]`)) {
                    const next = entry.form === fixed.gEntry ? fixed.aEntry : fixed.choice;
                    await page.click(control(next, designs.window(next).design.back.name));
                }
                await compareWith(page, `${entry.form}-${entry.name}`);
            }
        }));
});

describe('the help of every circuit, page by page', () => {
    const pages = ['description', 'circuit', 'figures', 'figure3', 'about', 'extras'];
    for (const roles of designs.index.circuits) {
        test(roles.help, () =>
            withSite(browser, siteFromFolder, async (page) => {
                await openCircuit(page, roles.circuit, '1011', '11');
                await menuItem(page, roles.window, designs.window(roles.window).design.menu.help);
                await compareWith(page, roles.help);
                for (const [i, name] of pages.entries()) {
                    await page.click(`[data-form="${roles.help}"] .tab >> nth=${i}`);
                    await compareWith(page, `${roles.help}-${name}`);
                }
            }));
    }
});

describe('in English', () => {
    test('the start window, and every circuit at its first moment', () =>
        withSite(browser, siteFromFolder, async (page) => {
            await compareWith(page, fixed.start, undefined, 'en');
            for (const roles of designs.index.circuits) {
                const sample = roles.samples.find((s) => s.opened === 'nothing' && !s.openCell && !s.exercise);
                await page.goto('about:blank');
                await page.goto(`${siteFromFolder}index.html`);
                await page.waitForSelector('body[data-ready]');
                const shown = await playSample(page, roles, sample);
                await compareWith(page, `${shown.form}-${sample.name}`, undefined, 'en');
            }
        }, { locale: 'en-US' }));
});

// The lab as a student works it in the browser: the windows found by their
// designed names, which the designs' index gives, the polynomials typed on
// the entry windows' lines, a circuit chosen, "Шаг" pressed, and the
// moments lsc-render draws played the same way.
import { readFileSync } from 'node:fs';

export const designs = {
    index: JSON.parse(readFileSync(new URL('../../resources/designs/index.json', import.meta.url), 'utf8')),
    window: (name) => JSON.parse(readFileSync(new URL(`../../resources/designs/${name}.json`, import.meta.url), 'utf8')),
};
export const fixed = designs.index.fixed;

export function rolesOf(circuit) {
    return designs.index.circuits.find((c) => c.circuit === circuit);
}

// A control of a window by their designed names.
export function control(form, name) {
    return `[data-form="${form}"] [data-name="${name}"]`;
}

export async function shownForm(page) {
    return page.$eval('.frame:not([hidden])', (frame) => frame.dataset.form);
}

// A polynomial of degree d from its bit mask (bit i: x^i), as bits, the
// highest first, so that a leading 0 keeps the degree.
export function bits(mask, degree) {
    let text = '';
    for (let i = degree; i >= 0; --i)
        text += (mask >> i) & 1;
    return text;
}

// Typed on the window's line and taken with Enter, as "Принять" takes it.
async function typeOn(page, form, text) {
    await page.fill(control(form, 'polynomialField'), text);
    await page.press(control(form, 'polynomialField'), 'Enter');
}

// From the start window to the circuit window: g(x) and a(x) typed and
// taken, the circuit chosen.
export async function openCircuit(page, circuit, g, a) {
    await page.click(control(fixed.start, designs.window(fixed.start).design.enter.name));
    await typeOn(page, fixed.gEntry, g);
    await typeOn(page, fixed.aEntry, a);
    await page.click(control(fixed.choice, rolesOf(circuit).choice));
    await page.click(control(fixed.choice, designs.window(fixed.choice).design.accept.name));
}

export async function menuItem(page, form, item) {
    await page.$eval(`[data-form="${form}"] .menubar [data-name="${item}"]`, (entry) => entry.click());
}

// Clicks on "Шаг", in the page, so many times or to the end of the run.
export async function press(page, form, times = Infinity) {
    await page.$eval(control(form, 'Button1'), (step, times) => {
        for (let i = 0; i < times && !step.disabled; ++i)
            step.click();
    }, times);
}

export async function pressToTheEnd(page, form) {
    await press(page, form);
}

// Plays a moment of a run as lsc-render does, and gives the window it
// leaves shown, or the menu it leaves open.
export async function playSample(page, roles, sample) {
    const form = roles.window;
    await openCircuit(page, roles.circuit, bits(sample.g, sample.k), bits(sample.a, sample.n));
    const menu = designs.window(form).design.menu;
    if (sample.init) {
        await menuItem(page, form, menu.userSet);
        for (let cell = 1; cell <= sample.k; ++cell) {
            if ((sample.init >> (cell - 1)) & 1)
                await page.click(control(roles.initialContents, `Button${cell}`));
        }
        await menuItem(page, roles.initialContents, designs.window(roles.initialContents).menus[0].name);
    }
    if (sample.exercise)
        await menuItem(page, form, 'selfCheck');
    await press(page, form, sample.presses < 0 ? Infinity : sample.presses);
    for (let back = 0; back < sample.back; ++back)
        await page.$eval(`[data-form="${form}"] .menubar [data-name="stepBack"]`, (item) => item.click());
    const panels = designs.window(form).design.view.cells.panels;
    for (let cell = 1; cell <= sample.k; ++cell) {
        if ((sample.flips >> (cell - 1)) & 1)
            await page.click(control(form, panels[cell - 1]));
    }
    if ((sample.flips >> 10) & 1)
        await page.click(control(form, designs.window(form).design.view.result.outputNames[sample.k - 1]));
    await press(page, form, sample.again);
    if (sample.answer) {
        const [product, remainder] = sample.answer.split('|');
        await page.fill(control(form, 'productAnswer'), product);
        if (remainder !== undefined && await page.$(control(form, 'remainderAnswer')))
            await page.fill(control(form, 'remainderAnswer'), remainder);
        await page.click(control(form, 'checkAnswer'));
    }
    // The pointer that clicked the cells leaves them for the bare drawing,
    // as lsc-render's clicks never moved it over them.
    await page.hover(`[data-form="${form}"] canvas.drawing`, { position: { x: 1, y: 1 } });
    if (sample.hover)
        await page.hover(control(form, panels[sample.hover - 1]));
    if (sample.openCell) {
        await page.click(control(form, panels[sample.openCell - 1]));
    } else if (sample.opened === 'modesMenu' || sample.opened === 'reportMenu') {
        const opened = sample.opened === 'modesMenu' ? menu.modes : 'reportMenu';
        await menuItem(page, form, opened);
        return { form, menu: opened };
    } else if (sample.opened !== 'nothing') {
        await menuItem(page, form, menu[sample.opened]);
    }
    return { form: await shownForm(page), menu: null };
}

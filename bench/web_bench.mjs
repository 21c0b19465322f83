// The web edition measured in Debian's chromium: the size of the site, the
// time from opening the page to its start window, from its folder and
// from a server on 127.0.0.1, and a press of "Шаг" with its redraw on the
// longest run of every circuit, in its designed window.
//
//   node bench/web_bench.mjs [--runs N]      (LSC_SITE: the site, build/web by default)
import { readdirSync, statSync } from 'node:fs';
import { join, relative, resolve } from 'node:path';
import { parseArgs } from 'node:util';

process.env.LSC_SITE ??= resolve(new URL('../build/web', import.meta.url).pathname);
const { launchBrowser, openPage, serveSite, siteFolder, siteFromFolder } = await import('../tests/web/harness.mjs');
const { designs, openCircuit } = await import('../tests/web/lab.mjs');

const { values } = parseArgs({ options: { runs: { type: 'string', default: '15' } } });
const runs = Number(values.runs);

function files(folder) {
    return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
        const path = join(folder, entry.name);
        return entry.isDirectory() ? files(path) : [path];
    });
}

function median(numbers) {
    const sorted = [...numbers].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

function quantile(numbers, q) {
    const sorted = [...numbers].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

const ms = (value) => `${value.toFixed(2)} ms`;

console.log(`Site ${siteFolder}`);
let total = 0;
for (const file of files(siteFolder).sort()) {
    const size = statSync(file).size;
    total += size;
    console.log(`  ${String(size).padStart(8)}  ${relative(siteFolder, file)}`);
}
console.log(`  ${String(total).padStart(8)}  bytes in all (${(total / 1024 / 1024).toFixed(2)} MiB)\n`);

const browser = await launchBrowser();
const server = await serveSite();

// From the start of the navigation to the page's mark once it has drawn
// itself, in a fresh context each time, so nothing comes from a cache.
async function timeToReady(base) {
    const times = [];
    for (let run = 0; run < runs; ++run) {
        const context = await browser.newContext();
        const page = await context.newPage();
        await openPage(page, base);
        times.push(await page.evaluate(() => performance.getEntriesByName('lsc-ready')[0].startTime));
        await context.close();
    }
    return times;
}

for (const [name, base] of [['from its folder', siteFromFolder], ['from a web server', server.url]]) {
    const times = await timeToReady(base);
    console.log(`Opening to the start window, ${name}: median ${ms(median(times))}, slowest ${ms(Math.max(...times))}`);
}

// Each press: the click on "Шаг" and the style and layout it leaves, which
// the browser would otherwise do before the next frame; the drawing is
// painted within the click.
const context = await browser.newContext();
const page = await context.newPage();
console.log(`\nA press of "Шаг" with its redraw, k = n = 10, ${runs} runs:`);
for (const { circuit, window: form } of designs.index.circuits) {
    await openPage(page, siteFromFolder);
    await openCircuit(page, circuit, 'x^10 + x^3 + 1', '11111111111');
    const times = await page.evaluate(({ form, runs }) => {
        const step = document.querySelector(`[data-form="${form}"] [data-name="Button1"]`);
        const restart = document.querySelector(`[data-form="${form}"] .menubar [data-name="restart"]`);
        const times = [];
        for (let run = 0; run < runs; ++run) {
            restart.click();
            while (!step.disabled) {
                const start = performance.now();
                step.click();
                void document.body.offsetHeight;
                times.push(performance.now() - start);
            }
        }
        return times;
    }, { form, runs });
    console.log(`  ${circuit}: median ${ms(median(times))}, 95% under ${ms(quantile(times, 0.95))}, slowest ${ms(Math.max(...times))}` +
        ` (${times.length / runs} presses a run)`);
}
await context.close();
await browser.close();
await server.close();

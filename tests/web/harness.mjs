// What the browser tests of the web edition share: Debian's chromium
// driven by playwright-core, the site opened from its folder or from a
// server on the loopback address, and pages that fail their test on any
// console error or uncaught exception and on any request for anything but
// the site's own files.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { delimiter, extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const require = createRequire(new URL('../../web/package.json', import.meta.url));
const { chromium, devices } = require('playwright-core');

// The screens of devices as playwright knows them: a phone's, a tablet's.
export { devices };

function required(name) {
    const value = process.env[name];
    if (!value)
        throw new Error(`${name} is not set: the tests run through CTest, which sets it`);
    return value;
}

export const siteFolder = resolve(required('LSC_SITE'));
export const siteFromFolder = pathToFileURL(siteFolder + sep).href;

// The browser on PATH unless LSC_CHROMIUM names one.
function chromiumPath() {
    if (process.env.LSC_CHROMIUM)
        return process.env.LSC_CHROMIUM;
    for (const folder of (process.env.PATH ?? '').split(delimiter)) {
        const candidate = join(folder, 'chromium');
        if (folder && existsSync(candidate))
            return candidate;
    }
    throw new Error('No chromium on PATH: run tools/install-deps.sh web');
}

export function launchBrowser() {
    return chromium.launch({
        executablePath: chromiumPath(),
        headless: true,
        // Without these the browser reaches out on its own at start-up.
        args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
            '--no-first-run', '--disable-sync'],
        // The help's text boxes show their scroll bars, as a browser on a
        // desktop does.
        ignoreDefaultArgs: ['--hide-scrollbars'],
    });
}

const kTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.svg': 'image/svg+xml',
    '.ttf': 'font/ttf',
};

// A static server of the site on 127.0.0.1, as a course page's would serve
// it; its address ends in a slash.
export async function serveSite() {
    const server = createServer((request, response) => {
        const path = normalize(join(siteFolder, decodeURIComponent(new URL(request.url, 'http://x').pathname)));
        const file = path.endsWith(sep) ? join(path, 'index.html') : path;
        if (!file.startsWith(siteFolder + sep) || !existsSync(file) || !statSync(file).isFile()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { 'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream' });
        response.end(readFileSync(file));
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((done) => server.close(done)),
    };
}

// Opens the site at `base` in a fresh context of the browser, on the
// screen of `device` where one is given, waits until the page is ready,
// and hands it to `use`. The test fails on any console
// error, uncaught exception or failed request, and on any request outside
// the site; the module inside lsc-core.js is read from its data: address.
export async function withSite(browser, base, use, { locale = 'ru-RU', device = {} } = {}) {
    const context = await browser.newContext({ ...device, locale });
    const faults = [];
    const elsewhere = [];
    context.on('console', (message) => {
        if (message.type() === 'error')
            faults.push(`console: ${message.text()}`);
    });
    context.on('weberror', (error) => faults.push(`exception: ${error.error().message}`));
    context.on('requestfailed', (request) => faults.push(`failed: ${request.url()}`));
    context.on('request', (request) => {
        const url = request.url();
        if (!url.startsWith(base) && !url.startsWith('data:'))
            elsewhere.push(url);
    });
    try {
        const page = await context.newPage();
        await openPage(page, base);
        await use(page);
    } finally {
        await context.close();
    }
    assert.deepEqual(faults, [], 'the page reported faults');
    assert.deepEqual(elsewhere, [], 'the page asked for more than its own files');
}

export async function openPage(page, base) {
    await page.goto(`${base}index.html`);
    await page.waitForSelector('body[data-ready]');
}

// lsc-trace's answer for the same run, the oracle of the page's.
export function trace(...args) {
    return execFileSync(required('LSC_TRACE'), args, { encoding: 'utf8' });
}

export function traceCsv(...args) {
    return trace(...args, '--format', 'csv').trimEnd().split('\n');
}

export function traceJson(...args) {
    return JSON.parse(trace(...args, '--format', 'json'));
}

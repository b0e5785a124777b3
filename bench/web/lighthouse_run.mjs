// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One Lighthouse run on one address, in a Chromium of its own with a fresh
// profile, printed as one line of JSON (lighthouse.py reads it).
//
// Usage: node lighthouse_run.mjs NODE_MODULES URL desktop|mobile cold|warm
//
// cold: the fresh profile, and Lighthouse clears the origin's storage and
// the browser's cache before it loads the page, as for a first visit.
// warm: the page is visited once first in the same tab, until its service
// worker controls it; then Lighthouse loads it again without clearing
// anything, as a school's second visit comes: the worker, its cache and the
// HTTP cache as the first visit left them.
import path from 'node:path';
import {pathToFileURL} from 'node:url';

const [modules, url, preset, state] = process.argv.slice(2);
const load = async (file) => (await import(pathToFileURL(path.join(modules, file)).href)).default;
const lighthouse = await load('lighthouse/core/index.js');
const desktop = await load('lighthouse/core/config/desktop-config.js');
const puppeteer = await load('puppeteer-core/lib/esm/puppeteer/puppeteer-core.js');

const CHROMIUM = process.env.CHROME_PATH || '/usr/bin/chromium';
const FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
  '--lang=it'];

async function visitOnce(page) {
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 20000});
  await page.goto('about:blank');
}

// What the report says of the categories, the transfer and the face.
function summary(lhr) {
  const requests = lhr.audits['network-requests'].details?.items ?? [];
  const face = requests.filter((r) => r.resourceType === 'Font');
  const metric = (id) => lhr.audits[id].numericValue;
  return {
    scores: Object.fromEntries(Object.entries(lhr.categories).map(([id, c]) => [id, c.score])),
    failed: Object.values(lhr.audits)
      .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode !== 'informative'
                     && a.scoreDisplayMode !== 'manual')
      .map((a) => `${a.id} ${a.score}`),
    bytes: metric('total-byte-weight'),
    requests: requests.length,
    faceBytes: face.reduce((sum, r) => sum + (r.transferSize ?? 0), 0),
    faceFetched: face.length > 0,
    fcp: metric('first-contentful-paint'),
    lcp: metric('largest-contentful-paint'),
    tbt: metric('total-blocking-time'),
    cls: metric('cumulative-layout-shift'),
    si: metric('speed-index'),
    benchmarkIndex: lhr.environment.benchmarkIndex,
    warnings: lhr.runWarnings,
  };
}

const browser = await puppeteer.launch({executablePath: CHROMIUM, headless: true, args: FLAGS});
try {
  const page = await browser.newPage();
  if (state === 'warm') await visitOnce(page);
  const flags = {logLevel: 'error', output: 'json', disableStorageReset: state === 'warm'};
  const result = await lighthouse(url, flags, preset === 'desktop' ? desktop : undefined, page);
  console.log(JSON.stringify(summary(result.lhr)));
} finally {
  await browser.close();
}

// The page's screenshots in docs/: on a desktop with a change made, on a
// 390 px phone, and comparing two bitstreams. The inputs are the
// example's, made by the native talven and decset.
//
//   node screenshots.mjs PAGE DECSET TALVEN EXAMPLES SCRATCH DOCS

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { chromium } from "playwright-core";

const [pagePath, decsetExe, talvenExe, examples, scratch, docs] = process.argv.slice(2);
for (const name of ["decoders.ctl", "decdemo3.lca", "decdemo3.rbt"]) {
  fs.copyFileSync(path.join(examples, name), path.join(scratch, name));
}
execFileSync(talvenExe, ["decoders.ctl", "decdemo3.lca", "-w"], { cwd: scratch, stdio: "ignore" });
// The board's next revision: two connections set otherwise.
execFileSync(decsetExe, ["set", "decoders.ebp", "decdemo3.rbt", "-o", "revision4.rbt",
                         "ROM_R2=true", "PORT_L1=10"], { cwd: scratch, stdio: "ignore" });

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  args: ["--no-sandbox"],
});
const page = await browser.newPage({ viewport: { width: 1280, height: 1000 } });
await page.goto("file://" + path.resolve(pagePath));
await page.waitForSelector("body[data-ready=true]");
const redrawn = async (act) => {
  const done = await page.evaluate(() => window.decsetPage.redraws);
  await act();
  await page.waitForFunction((n) => window.decsetPage.redraws > n, done);
};
await redrawn(() => page.setInputFiles("#ebp-input", path.join(scratch, "decoders.ebp")));
await redrawn(() => page.setInputFiles("#bits-input", path.join(scratch, "decdemo3.rbt")));
await redrawn(() => page.locator("#map g.connection .mark").nth(4).click());
await page.click("#zoom-fit");
await page.locator("h1").click();
await page.screenshot({ path: path.join(docs, "decset_page.png") });

// The phone at its map, the cards below it.
await page.setViewportSize({ width: 390, height: 844 });
await page.evaluate(() => window.scrollTo(0, document.querySelector("#map-head").offsetTop - 8));
await page.screenshot({ path: path.join(docs, "decset_page_phone.png") });

await page.setViewportSize({ width: 1280, height: 1000 });
await redrawn(() => page.click("#undo"));
await redrawn(() => page.setInputFiles("#compare-input", path.join(scratch, "revision4.rbt")));
await page.click("#zoom-fit");
await page.evaluate(() => window.scrollTo(0, document.querySelector("#compare-pane").offsetTop - 8));
await page.screenshot({ path: path.join(docs, "decset_page_compare.png") });
await browser.close();

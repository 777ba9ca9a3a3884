// The page's behaviour: files in, clicks in, decset's own outputs shown.
// Every answer comes from decset run on the files in the module's file
// system (check, show, lines, map, set, convert); this script only moves
// files and words between the page and the program.
"use strict";

const page = {
  module: null,
  ebp: null,       // {name, bytes}
  bits: null,      // {name, bytes}
  changes: {},     // signal -> setting, as set takes them
  history: [],     // the changes before each click, for Undo
  map: "",         // the SVG text drawn last
  current: "",     // the bitstream shown: the input or set's copy
  check: null,     // decset's check of the bitstream loaded
  timings: [],     // milliseconds of each redraw, for the tests' log
  steps: {},       // milliseconds of each step of the last redraw
  redraws: 0,      // redraws done
  saved: "{}",     // the changes as they were saved last
  readOnly: false, // the bitstream's error-check fields differ (a CRC)
  described: null, // decset --describe: its formats, settings and pairs
  zoom: null,      // the map's scale: null for the default, "fit", or a number
  scale: 1,        // the map's scale as drawn
};

// The default scale makes a mark's target (kSlot, 13 units, the distance
// between marks at one place) 25 CSS pixels and a LOG mark's glyph (5
// units) 9.6 pixels.
const TARGET = 13, DEFAULT_SCALE = 25 / TARGET, MIN_SCALE = 0.25, MAX_SCALE = 6;
window.decsetPage = page;

const $ = (id) => document.getElementById(id);

// The module's folders: the user's files under their own names in /in,
// set's copy (and the table beside it) in /out, what Save as converts in
// /save. A user's name never meets a name of the page's own.
const IN = "/in", OUT = "/out", SAVE = "/save", PROBE = "/probe";

// decset with |args| in the input folder: {status, out, err}. The time of
// each command goes into page.steps, for the tests' log. Callers put every
// operand after "--", so that a name beginning with "-" stays a name.
function decset(args) {
  const start = performance.now();
  const result = JSON.parse(page.module.run(JSON.stringify(args)));
  page.steps[args[0]] = performance.now() - start;
  return result;
}

// A name that stands as one word in the module's folder.
function plainName(name) {
  return name.replace(/[\/\\]/g, "_") || "file";
}

function download(name, bytes, type) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], { type: type }));
  link.download = name;
  link.textContent = name;
  link.hidden = true;
  document.body.appendChild(link);
  link.click();
  // Chromium may start the download a while after the click.
  setTimeout(() => {
    link.remove();
    URL.revokeObjectURL(link.href);
  }, 60000);
}

function baseName(name) {
  const dot = name.lastIndexOf(".");
  return dot > 0 ? name.slice(0, dot) : name;
}

function message(which, text) {
  $(which + "-message").textContent = text;
}

// Nothing of a result that did not come whole.
function clearResults() {
  $("check").textContent = "";
  $("check-summary").textContent = "nothing open yet";
  $("map").textContent = "";
  $("table").textContent = "";
  $("lines").textContent = "";
  page.map = "";
  page.current = "";
}

function assignments() {
  return Object.keys(page.changes).map((s) => s + "=" + page.changes[s]);
}

// Changes that no Save or Save as has taken away yet.
function unsaved() {
  return Object.keys(page.changes).length > 0 && JSON.stringify(page.changes) !== page.saved;
}

function updateTools() {
  const shown = page.current !== "";
  const count = Object.keys(page.changes).length;
  $("next").textContent =
    page.ebp === null && page.bits === null
      ? "Open the .ebp table that talven wrote, then the bitstream it describes."
      : page.ebp === null ? "Now open the .ebp table that talven wrote for this bitstream."
      : page.bits === null ? "Now open the bitstream the table describes."
      : page.readOnly ? "Read-only: the settings of this bitstream cannot be changed here."
      : "Click a mark (or Tab to it and press Enter) to change its setting.";
  $("undo").disabled = page.history.length === 0;
  $("save").disabled = !shown;
  $("save-as").disabled = !shown;
  $("export-map").disabled = page.map === "";
  $("changes").textContent =
    count === 0 ? "" : count + (count === 1 ? " signal changed" : " signals changed");
}

// Runs everything again on the files and the changes; shows a result only
// when the run that makes it succeeded. page.redraws counts the redraws
// done, for the tests to wait on.
function redraw() {
  try {
    drawAll();
  } finally {
    page.redraws += 1;
  }
}

function drawAll() {
  const start = performance.now();
  page.steps = {};
  clearResults();
  message("ebp", "");
  message("bits", "");
  const fs = page.module.FS;
  for (const folder of [OUT, SAVE]) {
    for (const name of fs.readdir(folder)) {
      if (name !== "." && name !== "..") fs.unlink(folder + "/" + name);
    }
  }
  if (page.bits === null) {
    updateTools();
    return;
  }
  const bits = page.bits.name;
  // The input's check, made once a file.
  if (page.check === null) {
    page.check = decset(["check", "--", bits]);
    const report = decset(["check", "--format=json", "--", bits]);
    page.readOnly = report.status === 0 && JSON.parse(report.out).frames_with_other_check > 0;
  }
  const check = page.check;
  $("bits-note").textContent = page.readOnly
    ? "Its frames carry different error-check fields (a CRC, see the check): " +
      "a changed setting would need the check bits recomputed, so the marks are read-only here."
    : "";
  $("check").textContent = check.out;
  const said = check.out.trim().split("\n");
  $("check-summary").textContent = said.length > 1
    ? said[0] + ": " + said[said.length - 1].trim() : check.err.trim() || "not read";
  if (check.status !== 0) {
    message("bits", check.err);
    updateTools();
    return;
  }
  page.current = IN + "/" + bits;
  if (page.ebp !== null) {
    const ebp = page.ebp.name;
    if (assignments().length > 0) {
      const set = decset(["set", "-o", OUT + "/" + bits, "--", ebp, bits].concat(assignments()));
      if (set.status !== 0) {
        message("ebp", set.err);
        page.current = "";
        updateTools();
        return;
      }
      // The copy is shown under the input's name, the table beside it.
      fs.writeFile(OUT + "/" + ebp, page.ebp.bytes);
      fs.chdir(OUT);
      page.current = OUT + "/" + bits;
    }
    const show = decset(["show", "--format=json", "--", ebp, bits]);
    const lines = decset(["lines", "--", ebp, bits]);
    const count = Object.keys(page.changes).length;
    const title = "Fast decoder connections of " + bits + (count === 0 ? "" : ", showing " +
      count + (count === 1 ? " changed setting" : " changed settings") + " not in the file");
    const map = decset(["map", "-o", "-", "--title=" + title,
                        "--", ebp, bits]);
    fs.chdir(IN);
    const failed = [show, lines, map].find((r) => r.status !== 0);
    if (failed !== undefined) {
      message(failed.err.startsWith("decset: " + ebp + ":") ? "ebp" : "bits", failed.err);
      page.current = "";
      updateTools();
      return;
    }
    const drawn = performance.now();
    drawTable(JSON.parse(show.out));
    $("lines").textContent = lines.out;
    page.map = map.out;
    const holder = $("map");
    const scroll = [holder.scrollLeft, holder.scrollTop];
    drawMap(map.out);
    applyZoom();
    [holder.scrollLeft, holder.scrollTop] = scroll;
    page.steps.draw = performance.now() - drawn;
  }
  updateTools();
  page.timings.push(performance.now() - start);
}

page.redraw = redraw;

function drawTable(report) {
  const table = document.createElement("table");
  const head = table.createTHead().insertRow();
  for (const text of ["Signal", "Driver", "Label", "Connection", "Bit1 Bit0", "Setting"]) {
    const th = document.createElement("th");
    th.textContent = text;
    head.appendChild(th);
  }
  const body = table.createTBody();
  for (const c of report.connections) {
    const row = body.insertRow();
    const changed = c.signal in page.changes;
    if (changed) row.className = "changed";
    const where = c.edge === null ? "not a decoder bit pair"
      : c.edge + c.decoder_line + (c.column !== null ? " column " + c.column : " row " + c.row);
    const setting = c.setting === null ? String(c.bit1.value) + c.bit0.value : c.setting;
    const heads = ["Signal", "Driver", "Label", "Connection", "Bit1 Bit0", "Setting"];
    [c.signal, c.driver, c.label || "", where, c.bit1.value + " " + c.bit0.value, setting]
      .forEach((text, i) => {
        const cell = row.insertCell();
        cell.textContent = text;
        cell.setAttribute("data-head", heads[i]);
      });
    if (changed) {
      const tag = document.createElement("span");
      tag.className = "changed-tag";
      tag.textContent = "\u25c6 changed";
      row.cells[5].append(" ", tag);
    }
  }
  $("table").appendChild(table);
}

// The setting a click gives: True, Complement, Don't care in turn for an
// I/O driver, the four pairs in turn for LOG.
// Both lists are decset's own (decset --describe).
function nextSetting(driver, setting) {
  if (driver === "LOG") {
    const pairs = page.described.pairs;
    return pairs[(pairs.indexOf(setting.replace(/^bits /, "")) + 1) % pairs.length];
  }
  const settings = page.described.settings;
  const at = settings.findIndex((s) => s.name === setting);
  return settings[at < 0 ? 0 : (at + 1) % settings.length].word;
}

// The Save as list: every format decset writes, named by its extension.
function fillSaveAs() {
  const select = $("save-as-format");
  select.textContent = "";
  for (const format of page.described.formats) {
    if (format.written) select.add(new Option("." + format.extensions[0], format.name));
  }
}

function drawMap(svg) {
  const holder = $("map");
  holder.innerHTML = svg;
  const svgNs = "http://www.w3.org/2000/svg";
  for (const group of holder.querySelectorAll("g.connection")) {
    const mark = group.querySelector(".mark");
    if (mark === null) continue;
    // A target of the slot's size around the mark, where the focus ring is
    // drawn, outside the mark on every fill; a changed mark gets a yellow
    // diamond at its corner, a colour and a shape no setting uses.
    const box = mark.getBBox();
    const cx = box.x + box.width / 2, cy = box.y + box.height / 2;
    const target = document.createElementNS(svgNs, "rect");
    for (const [k, v] of [["class", "target"], ["x", cx - TARGET / 2], ["y", cy - TARGET / 2],
                          ["width", TARGET], ["height", TARGET], ["rx", 2]]) {
      target.setAttribute(k, v);
    }
    group.insertBefore(target, mark);
    if (mark.getAttribute("data-signal") in page.changes) {
      const badge = document.createElementNS(svgNs, "path");
      const bx = cx + 5.5, by = cy - 5.5;
      badge.setAttribute("class", "changed-badge");
      badge.setAttribute("d", `M${bx} ${by - 3.2}L${bx + 3.2} ${by}L${bx} ${by + 3.2}L${bx - 3.2} ${by}Z`);
      group.appendChild(badge);
    }
    const signal = mark.getAttribute("data-signal");
    const title = group.querySelector("title");
    // The name starts with what the mark shows: a LOG mark's two bits and
    // the signal, then what its tooltip says.
    const glyph = group.querySelector(".glyph");
    const shows = glyph !== null && /^[01]{2}$/.test(glyph.textContent) ? glyph.textContent + " " : "";
    group.setAttribute("aria-label", shows + (title !== null ? title.textContent : signal) +
                       (signal in page.changes ? " (changed)" : ""));
    if (signal in page.changes) group.classList.add("changed");
    if (page.readOnly) {
      group.setAttribute("role", "img");
      continue;
    }
    group.setAttribute("tabindex", "0");
    group.setAttribute("role", "button");
    const toggle = () => {
      page.history.push(Object.assign({}, page.changes));
      page.changes[signal] = nextSetting(mark.getAttribute("data-driver"),
                                         mark.getAttribute("data-setting"));
      redraw();
      // The mark of the same signal keeps the focus.
      const again = [...$("map").querySelectorAll("g.connection")].find(
        (g) => g.querySelector(".mark").getAttribute("data-signal") === signal);
      if (again !== undefined) again.focus();
    };
    group.addEventListener("click", toggle);
    group.addEventListener("keydown", (event) => {
      if (event.key === "Enter" || event.key === " ") {
        event.preventDefault();
        toggle();
      }
    });
  }
}

// Whether decset reads |bytes| as a bitstream: its check, run on a probe
// copy, succeeds.
function readsAsBitstream(name, bytes) {
  const fs = page.module.FS;
  fs.writeFile(PROBE + "/" + name, bytes);
  fs.chdir(PROBE);
  const check = decset(["check", "--", name]);
  fs.chdir(IN);
  fs.unlink(PROBE + "/" + name);
  return check.status === 0;
}

// |file| into the box |which| ("ebp" or "bits"; null for a dropped file,
// which goes where its content belongs). Opening a file throws away
// unsaved changes only once the user agrees.
// The map at the scale page.zoom asks for: the SVG's own size times the
// scale; the holder scrolls (and pans) what does not fit.
function applyZoom() {
  const svg = $("map").querySelector("svg");
  if (svg === null) return;
  const [, , width, height] = svg.getAttribute("viewBox").split(/[ ,]+/).map(Number);
  const fit = $("map").clientWidth / width;
  const scale = page.zoom === "fit" ? fit : page.zoom === null ? DEFAULT_SCALE : page.zoom;
  page.scale = scale;
  svg.setAttribute("width", (width * scale).toFixed(1));
  svg.setAttribute("height", (height * scale).toFixed(1));
  $("zoom-level").textContent = Math.round(scale * 100) + " %";
}

// Zooms by |factor| about the point (x, y) of the holder, which stays put.
function zoomBy(factor, x, y) {
  const holder = $("map");
  if (x === undefined) [x, y] = [holder.clientWidth / 2, holder.clientHeight / 2];
  const old = page.scale;
  page.zoom = Math.min(MAX_SCALE, Math.max(MIN_SCALE, old * factor));
  applyZoom();
  const k = page.scale / old;
  holder.scrollLeft = (holder.scrollLeft + x) * k - x;
  holder.scrollTop = (holder.scrollTop + y) * k - y;
}

function setUpZoom() {
  const holder = $("map");
  $("zoom-in").addEventListener("click", () => zoomBy(1.25));
  $("zoom-out").addEventListener("click", () => zoomBy(0.8));
  $("zoom-fit").addEventListener("click", () => {
    page.zoom = "fit";
    applyZoom();
  });
  // Ctrl + wheel, and a touchpad's pinch, which comes as one.
  holder.addEventListener("wheel", (e) => {
    if (!e.ctrlKey) return;
    e.preventDefault();
    const r = holder.getBoundingClientRect();
    zoomBy(Math.exp(-e.deltaY / 300), e.clientX - r.left, e.clientY - r.top);
  }, { passive: false });
  // Dragging the background pans; two fingers pinch.
  const pointers = new Map();
  let spread = 0;
  holder.addEventListener("pointerdown", (e) => {
    if (e.target.closest("g.connection") !== null) return;
    pointers.set(e.pointerId, [e.clientX, e.clientY]);
    holder.setPointerCapture(e.pointerId);
  });
  holder.addEventListener("pointermove", (e) => {
    const last = pointers.get(e.pointerId);
    if (last === undefined) return;
    pointers.set(e.pointerId, [e.clientX, e.clientY]);
    if (pointers.size === 2) {
      const [a, b] = [...pointers.values()];
      const now = Math.hypot(a[0] - b[0], a[1] - b[1]);
      if (spread > 0) zoomBy(now / spread);
      spread = now;
    } else {
      holder.scrollLeft -= e.clientX - last[0];
      holder.scrollTop -= e.clientY - last[1];
    }
  });
  const lift = (e) => {
    pointers.delete(e.pointerId);
    spread = 0;
  };
  holder.addEventListener("pointerup", lift);
  holder.addEventListener("pointercancel", lift);
  window.addEventListener("resize", applyZoom);
}

async function takeFile(file, which) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  const name = plainName(file.name);
  const bitstream = readsAsBitstream(name, bytes);
  if (which === null) which = bitstream ? "bits" : "ebp";
  if (unsaved() && !window.confirm("Open " + name + " and throw away the changes not saved?")) {
    page.redraws += 1;
    return;
  }
  const other = page[which === "ebp" ? "bits" : "ebp"];
  let refusal = "";
  if (which === "ebp" && bitstream) {
    refusal = name + " is a bitstream, not an .ebp table: open it under Bitstream.";
  } else if (other !== null && other.name === name) {
    refusal = name + " is open as the " + (which === "ebp" ? "bitstream" : "table") +
              ": a file of another name, please.";
  }
  if (refusal === "") {
    const old = page[which];
    if (old !== null && old.name !== name) page.module.FS.unlink(IN + "/" + old.name);
    page.module.FS.writeFile(IN + "/" + name, bytes);
    page[which] = { name: name, bytes: bytes };
    $(which + "-name").textContent = name;
    page.changes = {};
    page.history = [];
    page.saved = "{}";
    page.check = null;
  }
  redraw();
  if (refusal !== "") message(which, refusal);
}

async function takeFiles(files, which) {
  for (const file of files) await takeFile(file, which);
}

function setUp() {
  // The picker's value is emptied once read, so that picking the same file
  // again (talven wrote it anew) reads it again.
  for (const which of ["ebp", "bits"]) {
    $(which + "-input").addEventListener("change", async (e) => {
      const files = [...e.target.files];
      e.target.value = "";
      await takeFiles(files, which);
    });
  }
  window.addEventListener("beforeunload", (e) => {
    if (unsaved()) {
      e.preventDefault();
      e.returnValue = "";
    }
  });
  document.addEventListener("keydown", (e) => {
    if ((e.ctrlKey || e.metaKey) && !e.shiftKey && !e.altKey && e.key.toLowerCase() === "z") {
      e.preventDefault();
      if (!$("undo").disabled) $("undo").click();
    }
  });
  document.addEventListener("dragover", (e) => {
    e.preventDefault();
    document.body.classList.add("dragging");
  });
  document.addEventListener("dragleave", () => document.body.classList.remove("dragging"));
  document.addEventListener("drop", (e) => {
    e.preventDefault();
    document.body.classList.remove("dragging");
    takeFiles([...e.dataTransfer.files], null);
  });
  $("undo").addEventListener("click", () => {
    page.changes = page.history.pop() || {};
    redraw();
  });
  $("save").addEventListener("click", () => {
    const bytes = page.module.FS.readFile(page.current);
    download(baseName(page.bits.name) + "-set" + page.bits.name.slice(baseName(page.bits.name).length),
             bytes, "application/octet-stream");
    page.saved = JSON.stringify(page.changes);
  });
  $("save-as").addEventListener("click", () => {
    // convert of the copy named as the input, in its folder, to a file of
    // the input's base name: the names inside the output (a C array's, a
    // .bit's design, an .exo's header, an .rbt's source line) are the user's.
    const format = $("save-as-format").value;
    const name = baseName(page.bits.name) + "." + format;
    const offered = baseName(page.bits.name) + (assignments().length > 0 ? "-set." : ".") + format;
    const fs = page.module.FS;
    fs.chdir(page.current.slice(0, page.current.lastIndexOf("/")));
    const run = decset(["convert", "-o", SAVE + "/" + name, "--", page.bits.name]);
    fs.chdir(IN);
    if (run.status !== 0) {
      message("bits", run.err);
      return;
    }
    download(offered, fs.readFile(SAVE + "/" + name), "application/octet-stream");
    page.saved = JSON.stringify(page.changes);
    fs.unlink(SAVE + "/" + name);
  });
  $("export-map").addEventListener("click", () => {
    download(baseName(page.bits.name) + ".svg", page.map, "image/svg+xml");
  });
}

DecsetModule().then((module) => {
  page.module = module;
  for (const folder of [IN, OUT, SAVE, PROBE]) module.FS.mkdir(folder);
  module.FS.chdir(IN);
  page.described = JSON.parse(decset(["--describe"]).out);
  fillSaveAs();
  setUp();
  setUpZoom();
  updateTools();
  performance.mark("decset-ready");
  document.body.setAttribute("data-ready", "true");
});

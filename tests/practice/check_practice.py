# SPDX-License-Identifier: GPL-3.0-or-later
"""The practice page in a real headless Chromium, against the window.

1. Agreement: for pages of every exercise (three g, both decimal separators, French and English),
   a table of typed texts is played through the window by window_verdicts and through the page's
   own grading in the browser; the report of an unreadable text, every field's description and
   tooltip, the verdict, the try's text, whether another try is offered and whether the solution
   shows must be the same after every action. The page's texts of the expected values and
   its success rates must be the program's.
2. The page's cycle through its real controls, keyboard only: the question's fields in order, the
   texts typed, Enter to grade, what the accessibility tree then gives each field, the reveal.
3. Nothing leaves the device: the browser's request log and resource entries, opened from disk and
   served over HTTP; no error in the console (the content security policy refuses nothing).
4. The contrast of every text, light and dark, in every state of a question (WCAG AA, 4.5:1).
5. Progress kept in the browser's storage: after a reload the summary still shows the questions done.

Exit status 0 when all hold, 1 otherwise, 77 (skipped) without Chromium.
"""

import argparse
import base64
import functools
import http.server
import json
import os
import subprocess
import sys
import tempfile
import threading
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

# Seed, g, decimal separator, questions per exercise, language: every exercise each time. Seed 516
# asks a siphon pressure of 68150 Pa, 0,6815 bar held a hair below the half: written 0,682.
CASES = [("101", "9.8", ",", "3", "fr"), ("202", "9.81", ".", "3", "fr"), ("303", "10", ",", "2", "fr"),
         ("404", "9.8", ".", "1", "en"), ("516", "9.8", ",", "1", "fr")]

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


def run(command):
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        raise SystemExit("command failed (%d): %s\n%s" % (done.returncode, " ".join(command), done.stderr))
    return done.stdout


# Plays rows of the table with the page's own judgement, as the page does with its fields.
PLAYER = r"""
(rows) => {
  const G = Rivulon2Grading, data = Rivulon2Practice.data, T = data.texts;
  const byCode = new Map(data.questions.map((q) => [q.code, q]));
  return rows.map((row) => {
    const q = byCode.get(row.code);
    if (!q) return null;
    const attempt = new G.Attempt(q, data);
    return row.actions.map((action) => {
      const result = {};
      let report = null;
      if (action.type === "grade") report = attempt.grade(action.texts);
      else if (action.type === "retry") report = attempt.retry(action.texts);
      else if (action.type === "reveal") attempt.reveal();
      else attempt.askSolution();
      if (report) result.report = { title: report.title, text: report.text };
      result.descriptions = {};
      result.hints = {};
      for (const r of q.rows) {
        result.descriptions[r.slot] = attempt.description(r.slot);
        result.hints[r.slot] = attempt.hint(r.slot);
      }
      result.verdict = !attempt.graded ? "" : attempt.allRight ? T.right : T.wrong;
      result.tries = attempt.lastTry;
      result.canRetry = attempt.canRetry();
      result.solution = attempt.solutionShown();
      return result;
    });
  });
}
"""

# The page's texts of its own values against the program's, and its rates.
SELF_CHECK = r"""
(rates) => {
  const G = Rivulon2Grading, data = Rivulon2Practice.data;
  const wrong = [];
  for (const q of data.questions)
    for (const r of q.rows) {
      const text = G.expectedText(r.value, r.slot === q.timeSlot, data.separator);
      if (text !== r.text) wrong.push(q.code + " slot " + r.slot + ": " + text + " for " + r.text);
    }
  for (const [correct, questions, rate] of rates) {
    const own = G.successRate(correct, questions);
    if (own !== rate) wrong.push("rate " + correct + "/" + questions + ": " + own + " for " + rate);
  }
  return wrong;
}
"""


def agreement(browser, page, table, rates):
    browser.navigate(page_url(page))
    for problem in browser.evaluate("(%s)(%s)" % (SELF_CHECK, json.dumps(rates))):
        fail("%s: %s" % (os.path.basename(page), problem))
    played = []
    for start in range(0, len(table), 2000):
        part = table[start:start + 2000]
        played += browser.evaluate("(%s)(%s)" % (PLAYER, json.dumps([{"code": r["code"], "actions": r["actions"]}
                                                                       for r in part])))
    compared = 0
    shown = 0
    for row, page_results in zip(table, played):
        if page_results is None:
            fail("%s: question %s is not in the page" % (page, row["code"]))
            continue
        for action, window, own in zip(row["actions"], row["results"], page_results):
            compared += 1
            # After a later try both keep the first grading's verdict, which the score counts.
            keys = ("report", "descriptions", "hints", "tries", "canRetry", "solution", "verdict")
            for key in keys:
                if window.get(key) != own.get(key):
                    shown += 1
                    if shown <= 25:
                        fail("%s %s %s %s:\n  window: %s\n  page:   %s" % (
                            os.path.basename(page), row["code"], action["type"],
                            json.dumps(action.get("texts", {}), ensure_ascii=False), json.dumps(window.get(key), ensure_ascii=False),
                            json.dumps(own.get(key), ensure_ascii=False)))
    if shown > 25:
        fail("%d more disagreements" % (shown - 25))
    return compared


def page_url(page):
    return "file://" + urllib.parse.quote(os.path.abspath(page))


# ---- The page through its controls ---------------------------------------------------------------

def key(browser, name, code, text=None, modifiers=0, key_code=0):
    down = {"type": "keyDown" if text is None else "keyDown", "key": name, "code": code,
            "windowsVirtualKeyCode": key_code, "modifiers": modifiers}
    if text is not None:
        down["text"] = text
    browser.send("Input.dispatchKeyEvent", down)
    browser.send("Input.dispatchKeyEvent", {"type": "keyUp", "key": name, "code": code,
                                            "windowsVirtualKeyCode": key_code, "modifiers": modifiers})


def tab(browser, backwards=False):
    key(browser, "Tab", "Tab", modifiers=8 if backwards else 0, key_code=9)


def enter(browser):
    key(browser, "Enter", "Enter", text="\r", key_code=13)


def focused(browser):
    return browser.evaluate("document.activeElement ? document.activeElement.id : ''")


def accessible_fields(browser):
    """Each text field's name and description as the browser's accessibility tree gives them."""
    nodes = browser.send("Accessibility.getFullAXTree")["nodes"]
    fields = {}
    for node in nodes:
        if node.get("role", {}).get("value") != "textbox" or node.get("ignored"):
            continue
        name = node.get("name", {}).get("value", "")
        fields[name] = node.get("description", {}).get("value", "")
    return fields


def live_text(browser, selector):
    return browser.evaluate("document.querySelector(%s).textContent" % json.dumps(selector))


def through_controls(browser, page, table):
    """Rows of the table played through the page's fields, keys and buttons."""
    browser.navigate(page_url(page))
    browser.send("Accessibility.enable")
    browser.evaluate("window.confirm = () => true; true")
    data = browser.evaluate("Rivulon2Practice.data")
    first_of = {data["questions"][e["questions"][0]]["code"]: i for i, e in enumerate(data["exercises"])}
    played = 0
    for code, exercise in first_of.items():
        rows = [r for r in table if r["code"] == code]
        # A sample of each question's rows: the right answers, the empty ones, and some of each slot.
        for row in rows[:2] + rows[2::30]:
            # The progress forgotten, the exercise chosen again: its first question comes back.
            browser.run("document.getElementById('forget').click(); const s = document.getElementById('exercise');"
                        "s.value = '%d'; s.dispatchEvent(new Event('change'));" % exercise)
            browser.evaluate("document.getElementById('main-button').focus(); true")
            enter(browser)
            question = data["questions"][data["exercises"][exercise]["questions"][0]]
            asked = [r for r in question["rows"] if not r["given"]]
            alert = ""
            for action, window in zip(row["actions"], row["results"]):
                before = alert
                if action["type"] in ("grade", "retry"):
                    if action["type"] == "retry":
                        browser.evaluate("document.getElementById('answer-%d').focus(); true" % asked[0]["slot"])
                    # The first field has the focus; the others follow with Tab, in slot order.
                    for i, r in enumerate(asked):
                        if focused(browser) != "answer-%d" % r["slot"]:
                            fail("%s: the focus is on %r, not on the field of slot %d" % (code, focused(browser), r["slot"]))
                            browser.evaluate("document.getElementById('answer-%d').focus(); true" % r["slot"])
                        browser.evaluate("document.getElementById('answer-%d').select(); true" % r["slot"])
                        text = action["texts"][str(r["slot"])]
                        if text:
                            browser.send("Input.insertText", {"text": text})
                        else:
                            key(browser, "Delete", "Delete", key_code=46)
                        if i + 1 < len(asked):
                            tab(browser)
                    if action["type"] == "grade":
                        enter(browser)
                    else:
                        key(browser, "r", "KeyR", modifiers=1, key_code=82)
                elif action["type"] == "reveal":
                    browser.evaluate("document.getElementById('reveal').click(); true")
                else:
                    key(browser, "v", "KeyV", modifiers=1, key_code=86)
                played += 1
                report = window.get("report")
                alert = browser.evaluate("document.getElementById('alert').hidden ? '' : "
                                         "document.getElementById('alert').innerText")
                # A report stays on the page until the next grading or try that reads the fields,
                # where the window's box is closed: an action that does nothing leaves it.
                if action["type"] not in ("grade", "retry") or (not report and alert == before):
                    pass
                elif report:
                    wanted = report["title"] + "\n" + report["text"].replace("\n\n", "\n")
                    if " ".join(alert.split()) != " ".join(wanted.split()):
                        fail("%s: the page's report reads %r, the window's %r" % (code, alert, wanted))
                elif alert:
                    fail("%s: the page reports %r where the window grades" % (code, alert))
                fields = accessible_fields(browser)
                for r in asked:
                    name = r["caption"] + (" (%s)" % r["unit"] if r["unit"] else "")
                    wanted = window["descriptions"][str(r["slot"])]
                    got = fields.get(name)
                    if got != wanted:
                        fail("%s %s: the accessibility tree describes %r as %r, the window as %r" % (
                            code, action["type"], name, got, wanted))
                verdict = live_text(browser, "#verdict-text")
                if verdict != window["verdict"]:
                    fail("%s: the verdict reads %r, the window's %r" % (code, verdict, window["verdict"]))
                tries = live_text(browser, "#try")
                if tries != window["tries"]:
                    fail("%s: the page says %r of the last try, the window %r" % (code, tries, window["tries"]))
                solution = browser.evaluate("document.querySelector('#explanation .solution') !== null")
                if not browser.evaluate("document.getElementById('explanation').hidden") and solution != window["solution"]:
                    fail("%s %s: the solution %s" % (code, action["type"], "shows" if solution else "is hidden"))
                retry = not browser.evaluate("document.getElementById('retry').hidden")
                if retry != window["canRetry"]:
                    fail("%s %s: «\u00a0Réessayer\u00a0» %s" % (code, action["type"], "offered" if retry else "not offered"))
    return played


# ---- Nothing leaves the device ------------------------------------------------------------------

def requests_of(browser, url):
    browser.events("Network.requestWillBeSent")
    browser.events("Log.entryAdded")
    browser.events("Runtime.exceptionThrown")
    browser.navigate(url)
    # A question asked, answered and graded: the page at work asks for nothing either.
    browser.evaluate("document.getElementById('main-button').click(); "
                     "for (const i of document.querySelectorAll('#fields input')) i.value = '1'; "
                     "document.getElementById('main-button').click(); "
                     "document.getElementById('summary-button').click(); true")
    browser.evaluate("new Promise((done) => setTimeout(done, 300))")
    sent = [e["params"]["request"]["url"] for e in browser.events("Network.requestWillBeSent")]
    resources = browser.evaluate("performance.getEntriesByType('resource').map((e) => e.name)")
    problems = [e["params"]["entry"]["text"] for e in browser.events("Log.entryAdded")
                if e["params"]["entry"]["level"] in ("error", "warning")]
    problems += [e["params"]["exceptionDetails"]["text"] for e in browser.events("Runtime.exceptionThrown")]
    return sent, resources, problems


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    seen = []

    def log_message(self, *args):
        QuietHandler.seen.append(self.path)


def nothing_leaves(browser, page):
    sent, resources, problems = requests_of(browser, page_url(page))
    others = [u for u in sent if u != page_url(page)]
    if others or resources:
        fail("opened from disk, the page asked for %s" % (others + resources))
    if problems:
        fail("the console reports: %s" % problems)
    folder, name = os.path.split(os.path.abspath(page))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(QuietHandler, directory=folder))
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        url = "http://127.0.0.1:%d/%s" % (server.server_address[1], urllib.parse.quote(name))
        QuietHandler.seen.clear()
        sent, resources, problems = requests_of(browser, url)
        others = [u for u in sent if u != url]
        if others or resources or QuietHandler.seen != ["/" + urllib.parse.quote(name)]:
            fail("served over HTTP, the page asked for %s (server saw %s)" % (others + resources, QuietHandler.seen))
        if problems:
            fail("served over HTTP, the console reports: %s" % problems)
    finally:
        server.shutdown()
        server.server_close()


# ---- Contrast ------------------------------------------------------------------------------------

CONTRAST = r"""
(() => {
  function rgba(text) {
    const m = text.match(/rgba?\(([^)]+)\)/);
    if (!m) return [0, 0, 0, 0];
    const p = m[1].split(/[ ,/]+/).filter(Boolean).map(Number);
    return [p[0], p[1], p[2], p.length > 3 ? p[3] : 1];
  }
  function over(top, bottom) {
    const a = top[3];
    return [0, 1, 2].map((i) => top[i] * a + bottom[i] * (1 - a)).concat([1]);
  }
  function background(e) {
    const layers = [];
    for (let n = e; n && n.nodeType === 1; n = n.parentElement) {
      const c = rgba(getComputedStyle(n).backgroundColor);
      if (c[3] > 0) layers.push(c);
      if (c[3] === 1) break;
    }
    let colour = [255, 255, 255, 1];
    if (getComputedStyle(document.documentElement).colorScheme.includes("dark") &&
        matchMedia("(prefers-color-scheme: dark)").matches && layers.every((l) => l[3] < 1)) colour = [0, 0, 0, 1];
    for (let i = layers.length - 1; i >= 0; --i) colour = over(layers[i], colour);
    return colour;
  }
  function luminance(c) {
    const [r, g, b] = c.slice(0, 3).map((v) => {
      v /= 255;
      return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  }
  function ratio(a, b) {
    const [l1, l2] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (l1 + 0.05) / (l2 + 0.05);
  }
  const found = [];
  for (const e of document.querySelectorAll("body *")) {
    if (e.closest("svg") || e.closest("[hidden]") || e.disabled) continue;
    const own = e.tagName === "INPUT" ? e.value : [...e.childNodes].filter((n) => n.nodeType === 3).map((n) => n.textContent).join("");
    if (own.trim() === "" || e.getClientRects().length === 0) continue;
    const style = getComputedStyle(e);
    if (style.visibility === "hidden" || Number(style.opacity) === 0) continue;
    const back = background(e);
    const fore = over(rgba(style.color), back);
    found.push({ what: e.tagName.toLowerCase() + (e.id ? "#" + e.id : "") + (e.className ? "." + e.className : ""),
                 text: own.trim().slice(0, 40), ratio: ratio(fore, back) });
  }
  return found;
})()
"""


def contrast(browser, page):
    """The lowest contrast of each text, light and dark, in each state of a question."""
    worst = {}
    for scheme in ("light", "dark"):
        browser.send("Emulation.setEmulatedMedia", {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
        browser.navigate(page_url(page))
        states = [
            "true",
            # A question asked, some fields right, some wrong, one unreadable: the report.
            "document.getElementById('main-button').click(); const f = [...document.querySelectorAll('#fields input')];"
            "f.forEach((i, n) => i.value = n === 0 ? 'abc' : '1'); document.getElementById('main-button').click(); true",
            # Graded: right and wrong fields, the verdict, the score, the explanation.
            "const q = Rivulon2Practice.data.questions[Rivulon2Practice.data.exercises[0].questions[0]];"
            "const rows = q.rows.filter((r) => !r.given);"
            "document.querySelectorAll('#fields input').forEach((i, n) => i.value = n === 0 ? rows[0].text : '1');"
            "document.getElementById('main-button').click(); document.getElementById('summary-button').click(); true",
            # Revealed.
            "document.getElementById('reveal').click(); true",
        ]
        for state in states:
            browser.run(state)
            for item in browser.evaluate(CONTRAST):
                where = scheme + " " + item["what"]
                if where not in worst or item["ratio"] < worst[where]["ratio"]:
                    worst[where] = item
    low = [(w, i) for w, i in worst.items() if i["ratio"] < 4.5]
    for where, item in low:
        fail("contrast %.2f:1 for %s (%r)" % (item["ratio"], where, item["text"]))
    browser.send("Emulation.setEmulatedMedia", {"features": []})
    return min(i["ratio"] for i in worst.values()), len(worst)


# ---- Progress ---------------------------------------------------------------------------------------

def progress_kept(browser, page):
    browser.navigate(page_url(page))
    browser.run("window.confirm = () => true; document.getElementById('forget').click();"
                     "const q = Rivulon2Practice.data.questions[Rivulon2Practice.data.exercises[0].questions[0]];"
                     "document.getElementById('main-button').click();"
                     "for (const r of q.rows) if (!r.given) document.getElementById('answer-' + r.slot).value = r.text;"
                     "document.getElementById('main-button').click(); true")
    code = browser.evaluate("Rivulon2Practice.data.questions[Rivulon2Practice.data.exercises[0].questions[0]].code")
    browser.navigate(page_url(page))
    summary = browser.evaluate("document.getElementById('summary-button').click();"
                               "document.getElementById('summary').innerText")
    if code not in summary:
        fail("after a reload the summary does not list %s: %r" % (code, summary))
    # The question done is not asked first again.
    browser.evaluate("document.getElementById('main-button').click(); true")
    shown = browser.evaluate("document.getElementById('code').textContent")
    if code in shown:
        fail("after a reload the question done, %s, is asked first again" % code)


def screenshots(browser, page, folder):
    os.makedirs(folder, exist_ok=True)
    for width, height in ((360, 740), (1366, 768)):
        for scheme in ("light", "dark"):
            browser.send("Emulation.setDeviceMetricsOverride",
                         {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})
            browser.send("Emulation.setEmulatedMedia",
                         {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
            browser.navigate(page_url(page))
            browser.run(
                "window.confirm = () => true; document.getElementById('forget').click();"
                "const d = Rivulon2Practice.data, s = document.getElementById('exercise');"
                "s.value = String(d.exercises.findIndex((e) => e.number === 2)); s.dispatchEvent(new Event('change'));"
                "document.getElementById('main-button').click();"
                "const q = d.questions[d.exercises[Number(s.value)].questions[0]];"
                # One answer right, one a typical mistake's value, one wrong, the others right.
                "const G = Rivulon2Grading;"
                "q.rows.filter((r) => !r.given).forEach((r, n) => {"
                "  const m = q.mistakes.find((m) => m[0] === r.slot && !m[2]);"
                "  document.getElementById('answer-' + r.slot).value = n === 1 && m ?"
                "    G.expectedText(m[1], r.slot === q.timeSlot, d.separator) : n === 2 ? '7' : r.text; });"
                "document.getElementById('main-button').click(); true")
            for place, scroll in (("top", "0"), ("answers", "document.getElementById('answers-heading').offsetTop - 8"),
                                  ("explanation", "document.getElementById('explanation').offsetTop - 8")):
                browser.evaluate("window.scrollTo(0, %s); true" % scroll)
                shot = browser.send("Page.captureScreenshot", {"format": "png"})
                name = os.path.join(folder, "practice-%dx%d-%s-%s.png" % (width, height, scheme, place))
                with open(name, "wb") as out:
                    out.write(base64.b64decode(shot["data"]))
    browser.send("Emulation.clearDeviceMetricsOverride")
    browser.send("Emulation.setEmulatedMedia", {"features": []})


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sheet", required=True)
    parser.add_argument("--verdicts", required=True)
    parser.add_argument("--screenshots", help="a folder for pictures of the page at 360 × 740 and 1366 × 768")
    args = parser.parse_args()
    chromium = cdp.find_chromium()
    if not chromium:
        print("chromium is not installed: the practice page is not checked in a browser")
        return 77
    work = tempfile.mkdtemp(prefix="rivulon2-practice-")
    pages = []
    for seed, g, separator, count, language in CASES:
        options = ["--seed", seed, "--gravity", g, "--decimal-separator", separator, "--count", count,
                   "--lang", language]
        page = os.path.join(work, "fiche %s.html" % seed)
        run([args.sheet, *options, "--format", "practice", "-o", page])
        lines = [json.loads(line) for line in run([args.verdicts, *options]).splitlines()]
        pages.append((page, lines[:-1], lines[-1]["rates"]))

    with cdp.Browser(chromium) as browser:
        browser.open_page()
        compared = sum(agreement(browser, page, table, rates) for page, table, rates in pages)
        print("agreement: %d rows, %d actions compared" % (sum(len(t) for _, t, _ in pages), compared))
        played = sum(through_controls(browser, page, table) for page, table, _ in pages[:2])
        print("through the controls: %d actions" % played)
        nothing_leaves(browser, pages[0][0])
        lowest, texts = contrast(browser, pages[0][0])
        print("contrast: lowest %.2f:1 over %d texts" % (lowest, texts))
        progress_kept(browser, pages[1][0])
        if args.screenshots:
            screenshots(browser, pages[0][0], args.screenshots)
    if failures:
        print("%d failure(s)" % len(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

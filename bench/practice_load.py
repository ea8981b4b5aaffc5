# SPDX-License-Identifier: GPL-3.0-or-later
"""How fast a practice page is usable on a slow phone: Chromium headless on a 360 × 740 screen, its
processor slowed down (DevTools' CPU throttling, 6 × by default, a low-end phone against this
machine), the page opened from disk. Per run: the time from the navigation to the page's
"rivulon2-ready" mark (its first exercise shown, its controls working), to the first contentful
paint, and the time a first question takes to show once "Question" is pressed. The peer: the
sheet's printable HTML of the same questions, opened the same way (to its load event).

    python3 bench/practice_load.py --sheet build/dev/tools/sheet/rivulon2-sheet [--runs 7] [--rate 6]

Not a test: it prints the medians, which docs/performance.md keeps.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "practice"))
import cdp  # noqa: E402

TIMINGS = r"""
(() => {
  const nav = performance.getEntriesByType("navigation")[0];
  const ready = performance.getEntriesByName("rivulon2-ready")[0];
  const paint = performance.getEntriesByName("first-contentful-paint")[0];
  return { ready: ready ? ready.startTime : null, paint: paint ? paint.startTime : null,
           load: nav.loadEventEnd, domContentLoaded: nav.domContentLoadedEventEnd };
})()
"""

QUESTION = r"""
new Promise((done) => {
  const start = performance.now();
  document.getElementById("main-button").click();
  requestAnimationFrame(() => setTimeout(() => done(performance.now() - start), 0));
})
"""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sheet", required=True)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--rate", type=float, default=6)
    parser.add_argument("--count", default="20")
    args = parser.parse_args()
    chromium = cdp.find_chromium()
    if not chromium:
        raise SystemExit("chromium is not installed")
    work = tempfile.mkdtemp(prefix="rivulon2-practice-bench-")
    options = ["--seed", "12", "--count", args.count, "--decimal-separator", ","]
    practice = os.path.join(work, "fiche.html")
    printed = os.path.join(work, "copies.html")
    subprocess.run([args.sheet, *options, "--format", "practice", "-o", practice], check=True)
    subprocess.run([args.sheet, *options, "--format", "html", "--key", "none", "-o", printed], check=True)
    figures = {"ready": [], "paint": [], "question": [], "peer load": [], "peer paint": []}
    for _ in range(args.runs):
        with cdp.Browser(chromium) as browser:
            browser.open_page()
            browser.send("Emulation.setDeviceMetricsOverride",
                         {"width": 360, "height": 740, "deviceScaleFactor": 2, "mobile": True})
            browser.send("Emulation.setCPUThrottlingRate", {"rate": args.rate})
            browser.navigate("file://" + urllib.parse.quote(practice))
            t = browser.evaluate(TIMINGS)
            figures["ready"].append(t["ready"])
            figures["paint"].append(t["paint"])
            figures["question"].append(browser.evaluate(QUESTION))
            browser.navigate("file://" + urllib.parse.quote(printed))
            t = browser.evaluate(TIMINGS)
            figures["peer load"].append(t["load"])
            figures["peer paint"].append(t["paint"])
    print("practice page: %s, %d bytes; printable peer: %d bytes; CPU %g × slower, %d runs" % (
        " ".join(options), os.path.getsize(practice), os.path.getsize(printed), args.rate, args.runs))
    for name, values in figures.items():
        values = [v for v in values if v is not None]
        if values:
            print("  %-12s median %6.0f ms  (min %6.0f, max %6.0f)" % (
                name, statistics.median(values), min(values), max(values)))
    ready = statistics.median(figures["ready"])
    print("  ready / peer load: %.2f" % (ready / statistics.median(figures["peer load"])))


if __name__ == "__main__":
    main()

# SPDX-License-Identifier: GPL-3.0-or-later
"""A headless Chromium driven through its DevTools protocol over a pipe (--remote-debugging-pipe):
the browser reads commands on its descriptor 3 and writes answers and events on its descriptor 4,
each message a JSON text ended by a NUL byte. Nothing but the standard library is needed."""

import json
import os
import shutil
import subprocess
import tempfile
import threading
import time


class ProtocolError(Exception):
    pass


def find_chromium():
    """The browser named by RIVULON2_CHROMIUM, else chromium found on PATH (None when there is none)."""
    named = os.environ.get("RIVULON2_CHROMIUM")
    if named:
        return named
    return shutil.which("chromium") or shutil.which("chromium-browser")


class Browser:
    """One headless browser with a fresh profile, and one page (a tab) attached to it."""

    def __init__(self, chromium, extra_flags=()):
        self.profile = tempfile.mkdtemp(prefix="rivulon2-chromium-")
        flags = [
            "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--disable-quic", "--disable-extensions",
            "--user-data-dir=" + self.profile, "--remote-debugging-pipe", *extra_flags, "about:blank",
        ]
        # The browser refuses to start as root with its sandbox; a learner's never runs as root.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.insert(0, "--no-sandbox")
        commands_read, self._commands = os.pipe()
        self._answers, answers_write = os.pipe()

        def descriptors():
            # Out of the way first, then in place at 3 and 4, whatever numbers the pipes got.
            os.dup2(commands_read, 100)
            os.dup2(answers_write, 101)
            os.dup2(100, 3)
            os.dup2(101, 4)

        self.process = subprocess.Popen(
            [chromium, *flags], preexec_fn=descriptors, close_fds=False,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(commands_read)
        os.close(answers_write)
        self._next = 0
        self._lock = threading.Lock()
        self._replies = {}
        self._events = []
        self._changed = threading.Condition(self._lock)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        self.session = None

    def _read(self):
        pending = b""
        while True:
            chunk = os.read(self._answers, 1 << 20)
            if not chunk:
                break
            pending += chunk
            while b"\0" in pending:
                message, pending = pending.split(b"\0", 1)
                data = json.loads(message)
                with self._changed:
                    if "id" in data:
                        self._replies[data["id"]] = data
                    else:
                        self._events.append(data)
                    self._changed.notify_all()
        with self._changed:
            self._closed = True
            self._changed.notify_all()

    def send(self, method, params=None, session=True, timeout=60):
        """Sends a command (to the page's session unless `session` is False) and returns its result."""
        with self._lock:
            self._next += 1
            ident = self._next
        message = {"id": ident, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self._commands, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._changed:
            while ident not in self._replies:
                if getattr(self, "_closed", False):
                    raise ProtocolError("the browser closed its pipe during " + method)
                left = deadline - time.monotonic()
                if left <= 0:
                    raise ProtocolError("no answer to " + method)
                self._changed.wait(left)
            reply = self._replies.pop(ident)
        if "error" in reply:
            raise ProtocolError(method + ": " + reply["error"].get("message", str(reply["error"])))
        return reply.get("result", {})

    def events(self, method=None):
        """The events received so far (of one method), taken away from the queue."""
        with self._lock:
            taken = [e for e in self._events if method is None or e.get("method") == method]
            self._events = [e for e in self._events if not (method is None or e.get("method") == method)]
        return taken

    def wait_event(self, method, timeout=60):
        deadline = time.monotonic() + timeout
        with self._changed:
            while True:
                for i, e in enumerate(self._events):
                    if e.get("method") == method:
                        return self._events.pop(i)
                left = deadline - time.monotonic()
                if left <= 0:
                    raise ProtocolError("no event " + method)
                self._changed.wait(left)

    def open_page(self):
        """A new tab, attached: the commands that follow go to it."""
        target = self.send("Target.createTarget", {"url": "about:blank"}, session=False)["targetId"]
        self.session = self.send(
            "Target.attachToTarget", {"targetId": target, "flatten": True}, session=False)["sessionId"]
        for domain in ("Page", "Runtime", "Network", "Log"):
            self.send(domain + ".enable")
        return target

    def navigate(self, url, timeout=60):
        self.events("Page.loadEventFired")
        self.send("Page.navigate", {"url": url})
        self.wait_event("Page.loadEventFired", timeout)

    def evaluate(self, expression, timeout=120):
        """The value of a JavaScript expression in the page (a promise awaited)."""
        result = self.send("Runtime.evaluate", {
            "expression": expression, "returnByValue": True, "awaitPromise": True}, timeout=timeout)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise ProtocolError("the page threw: " + details.get("exception", {}).get("description", str(details)))
        return result["result"].get("value")

    def run(self, statements, timeout=120):
        """Runs statements in a scope of their own (their declarations die with them); the value of
        their `return`, if any."""
        return self.evaluate("(() => {\n" + statements + "\n})()", timeout)

    def close(self):
        try:
            self.send("Browser.close", session=False, timeout=10)
        except ProtocolError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._commands)
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

"""Helpers for scenario checks: python3 check.py TRANSCRIPT ROOT."""
import json
import os
import subprocess
import sys


class Scenario:
    def __init__(self):
        self.transcript_path = sys.argv[1]
        self.root = sys.argv[2]
        with open(self.transcript_path, encoding="utf-8") as f:
            self.events = [json.loads(line) for line in f if line.strip()]
        self.failures = []

    def of(self, kind):
        return [e for e in self.events if e.get("event") == kind]

    def dumps(self):
        return self.of("dump")

    def last_dump(self):
        d = self.dumps()
        if not d:
            raise AssertionError("no dump in the transcript")
        return d[-1]

    def run_again(self, script):
        """Starts the program anew on the same root with another script of the scenario folder
        (as after a crash or a restart); returns (exit status, events)."""
        path = os.path.join(os.path.dirname(os.path.abspath(sys.argv[0])), script)
        env = dict(os.environ, VONT_ROOT=self.root, VONT_NO_USER_MAP="1")
        p = subprocess.run([os.environ["VONT_RUN"], path], env=env, capture_output=True, text=True)
        if p.returncode != 0:
            self.failures.append(f"{script}: exit status {p.returncode}: {p.stderr.strip()}")
        return p.returncode, [json.loads(line) for line in p.stdout.splitlines() if line.strip()]

    def messages(self):
        return [e["text"] for e in self.of("msg")]

    def host(self, *parts):
        """Host path under the root: host('q', 'codes', '0701', 'LOGS', 'x.csv')."""
        return os.path.join(self.root, *parts)

    def read_bytes(self, *parts):
        with open(self.host(*parts), "rb") as f:
            return f.read()

    def expect(self, cond, what):
        if not cond:
            self.failures.append(what)

    def equal(self, got, want, what):
        if got != want:
            self.failures.append(f"{what}: got {got!r}, want {want!r}")

    def done(self):
        for f in self.failures:
            print("FAIL:", f)
        sys.exit(1 if self.failures else 0)

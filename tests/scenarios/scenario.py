"""Helpers for scenario checks: python3 check.py TRANSCRIPT ROOT."""
import json
import os
import subprocess
import sys


def window(dump, name="frmSampForm"):
    """A window of a dump (the main window unless named)."""
    return dump["windows"][name]


def grid(dump, name="frmSampForm"):
    """The grid of a window of a dump: text, color, row, col..."""
    return window(dump, name)["grid"]


def box(dump, control, name="frmSampForm"):
    """The text of a control of a window of a dump."""
    return window(dump, name)["controls"][control]["text"]


def station_shown(dump):
    """The navigation fixture's saved logs name their station in the comment of bottle 1."""
    return grid(dump)["text"][1][17]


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

    def run_station(self, config_lines, station, script="station.vrs"):
        """Starts the program anew with configuration value 5 (the next station) set to station,
        the other values from config_lines; returns (events, last dump or None)."""
        lines = list(config_lines)
        lines[4] = station.encode()
        with open(self.host("c", "vont", "VONT.cfg"), "wb") as f:
            f.write(b"\r\n".join(lines))
        _, ev = self.run_again(script)
        dd = [e for e in ev if e["event"] == "dump"]
        self.expect(bool(dd), station + ": dumped")
        return ev, dd[-1] if dd else None

    def messages(self):
        return [e["text"] for e in self.of("msg")]

    def host(self, *parts):
        """Host path under the root: host('q', 'codes', '0701', 'LOGS', 'x.csv'). Names that
        exist are matched without regard to case, as the program matches them."""
        path = self.root
        for part in parts:
            if not os.path.exists(os.path.join(path, part)) and os.path.isdir(path):
                part = next((e for e in os.listdir(path) if e.lower() == part.lower()), part)
            path = os.path.join(path, part)
        return path

    def read_bytes(self, *parts):
        with open(self.host(*parts), "rb") as f:
            return f.read()

    def lines(self, *parts, crlf=False):
        """The lines of a Windows-1252 file under the root, without their CR LF ends; with
        crlf, also checks that every line ends in CR LF."""
        data = self.read_bytes(*parts)
        if crlf:
            self.expect(data.endswith(b"\r\n") and b"\n" not in data.replace(b"\r\n", b""),
                        "/".join(parts) + " has CR LF line ends")
        return data.decode("cp1252").split("\r\n")[:-1]

    def after_navigation(self, dump, back_enabled, what):
        """After a Back / NEXT / LOAD click: whether Back is enabled, and the current cell (1, 4)."""
        self.equal(window(dump)["controls"]["Command1(0)"]["enabled"], back_enabled, what + ": Back enabled")
        self.equal((grid(dump)["row"], grid(dump)["col"]), (1, 4), what + ": current cell")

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

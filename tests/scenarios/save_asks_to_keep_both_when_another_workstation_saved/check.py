import json
import os
import subprocess

from scenario import Scenario, box

s = Scenario()
LOG = "Q:\\CODES\\0701\\LOGS\\0701004SLog.csv"
FORM = "Do you want to save this form? Y/N"
OVERWRITE = LOG + " exists!  Overwrite? Y/N"
OTHER = (LOG + " was saved by another workstation since this one loaded or saved it!  Keep both? Y/N "
         "(Yes saves this log and keeps the other as {}; No overwrites it, keeping it as {})")
CONFLICT_TITLE = "Log Saved Elsewhere! Keep Both?"


def asked(events):
    return [(e["text"], e["answer"]) for e in events if e["event"] == "msg"]


def nut_rack(*parts):
    """Header field 15 (the Nut Rack box) of a saved log under the root."""
    return s.lines(*parts)[0].split(",")[15]


def logs(name):
    return ("q", "codes", "0701", "logs", name)


# Alone: the ordinary question at each save.
s.equal(asked(s.events), [(FORM, "Yes"), (OVERWRITE, "Yes"), (FORM, "Yes"), (OVERWRITE, "Yes")], "alone")
s.equal(nut_rack(*logs("0701004SLog.csv")), "Blue", "alone: saved")


class Workstation:
    """A vont-run kept open, fed its script a few lines at a time."""

    def __init__(self):
        env = dict(os.environ, VONT_ROOT=s.root, VONT_NO_USER_MAP="1")
        self.p = subprocess.Popen([os.environ["VONT_RUN"], "-"], env=env, text=True, stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.events = []

    def run(self, *lines):
        """Sends the lines and a dump; returns the events up to that dump."""
        self.p.stdin.write("\n".join(lines + ("dump",)) + "\n")
        self.p.stdin.flush()
        got = []
        for line in self.p.stdout:
            got.append(json.loads(line))
            if got[-1]["event"] == "dump":
                break
        self.events += got
        s.expect(bool(got) and got[-1]["event"] == "dump", f"workstation A answered {lines}")
        return got

    def close(self):
        self.p.stdin.close()
        rc = self.p.wait()
        s.equal(rc, 0, "workstation A's exit status: " + self.p.stderr.read())


def workstation_b(script):
    _, ev = s.run_again(script)
    # A workstation that loaded the log just now is asked the ordinary question only.
    s.equal(asked(ev), [(FORM, "Yes"), (OVERWRITE, "Yes")], script)


a = Workstation()
d = a.run("clock 2025-12-23 14:32:00", "start", 'text Combo1(6) "Blue"')
s.equal(box(d[-1], "Text1(0)"), "004", "A shows station 4")

# B saves while A has the log on screen; A's save asks, and Yes keeps both.
workstation_b("b_first.vrs")
s.equal(nut_rack(*logs("0701004SLog.csv")), "Green", "B's save")
other = "Q:\\CODES\\0701\\LOGS\\0701004SLog-other23Dec25_1433.csv"
backup = LOG + "23Dec25_1433.csv"
ev = a.run("clock 2025-12-23 14:33:00", "answer Yes Yes", "menu mnuSaveOnlyForm")
msgs = [e for e in ev if e["event"] == "msg"]
s.equal([(m["text"], m["answer"]) for m in msgs], [(FORM, "Yes"), (OTHER.format(other, backup), "Yes")], "A: keep both")
if len(msgs) == 2:
    s.equal((msgs[1]["title"], msgs[1]["buttons"], msgs[1]["icon"]), (CONFLICT_TITLE, "YesNo", "warning"),
            "the question's box")
s.equal(nut_rack(*logs("0701004SLog.csv")), "Blue", "keep both: A's log is the station's log")
s.equal(nut_rack(*logs("0701004SLog-other23Dec25_1433.csv")), "Green", "keep both: B's log kept beside it")
s.expect(not os.path.exists(s.host(*logs("0701004SLog.csv23Dec25_1433.csv"))), "keep both: no ordinary backup")
s.equal(ev[-1]["state"]["LogSaved"], -1, "A: saved")

# B saves again (it loads A's log first); A's next save asks again, and No overwrites B's log,
# which is kept as an ordinary earlier version.
workstation_b("b_second.vrs")
other = "Q:\\CODES\\0701\\LOGS\\0701004SLog-other23Dec25_1436.csv"
backup = LOG + "23Dec25_1436.csv"
ev = a.run("clock 2025-12-23 14:36:00", "answer Yes No", "menu mnuSaveOnlyForm")
s.equal(asked(ev), [(FORM, "Yes"), (OTHER.format(other, backup), "No")], "A: overwrite")
s.equal(nut_rack(*logs("0701004SLog.csv")), "Blue", "overwrite: A's log is the station's log")
s.equal(nut_rack(*logs("0701004SLog.csv23Dec25_1436.csv")), "Green", "overwrite: B's log kept as the backup")
s.expect(not os.path.exists(s.host(*logs("0701004SLog-other23Dec25_1436.csv"))), "overwrite: no 'other' copy")

# Nobody saved since: the ordinary question again.
ev = a.run("clock 2025-12-23 14:37:00", "answer Yes Yes", "menu mnuSaveOnlyForm")
s.equal(asked(ev), [(FORM, "Yes"), (OVERWRITE, "Yes")], "A after its own save")
a.close()
s.done()

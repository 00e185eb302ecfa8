import os

from scenario import Scenario

s = Scenario()
TEMPS = ["5.9", "8.0", "10.2", "11.2", "12.3"]
before = s.last_dump()["windows"]["frmSampForm"]["grid"]["text"]
s.equal([before[r][6] for r in range(1, 6)], TEMPS, "temperatures keyed before the crash")

ins = s.read_bytes("c", "vont", "0701001SLogI.csv").decode("cp1252").split("\r\n")
s.equal([l.split(",")[0] for l in ins[2:] if l], ["01", "02", "03", "04", "05"], "insurance copy bottles")
s.expect(not os.path.exists(s.host("q", "codes", "0701", "LOGS", "0701001SLog.csv")), "no sample log before the restart")

rc, ev = s.run_again("restart.vrs")
dumps = [e for e in ev if e.get("event") == "dump"]
msgs = [e for e in ev if e.get("event") == "msg"]
s.equal([(m["title"], m["icon"], m["answer"]) for m in msgs],
        [("Reload pre-crash sample log?", "critical", "No"), ("Reload pre-crash sample log?", "critical", "Yes")],
        "restart messages")
s.equal(msgs[0]["text"] if msgs else None,
        "Reload insurance key-entry? Y/N (Yes reloads O2 draw temps key-entered before crash)", "F3 question")
if len(dumps) == 4:
    g = [d["windows"]["frmSampForm"]["grid"]["text"] for d in dumps]
    s.expect(all(g[0][r][6] == "" for r in range(1, 25)), "the restarted program shows no temperatures")
    s.equal(g[1], g[0], "F3 answered No changes nothing")
    s.equal([g[2][r][6] for r in range(1, 25)], TEMPS + [""] * 19, "F3 answered Yes restores the temperatures")
    for r in range(0, 26):
        s.equal([c for i, c in enumerate(g[2][r]) if i != 6], [c for i, c in enumerate(g[0][r]) if i != 6],
                f"F3 leaves row {r} otherwise unchanged")
    s.equal(dumps[3]["state"]["LogSaved"], -1, "LogSaved after Save Form Only")
else:
    s.expect(False, f"restart dumps: {len(dumps)}")
slog = s.read_bytes("q", "codes", "0701", "LOGS", "0701001SLog.csv").decode("cp1252").split("\r\n")
s.equal([l.split(",")[6] for l in slog[2:7]], TEMPS, "the saved log holds the recovered temperatures")
s.done()

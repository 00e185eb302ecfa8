import os
from scenario import Scenario

s = Scenario()
s.equal(s.messages(), ["Nothing was saved: the Proc# box does not name a station."] * 3, "each request says so")
s.equal(s.of("print"), [], "nothing printed")
for d, box in zip(s.dumps(), ["-1", "0", "abc"]):
    s.equal((d["windows"]["frmSampForm"]["status"][0], d["state"]["LogSaved"]), ("Sample log NOT saved...", 0),
            "Proc# " + box + ": status, and the log left unsaved")
s.equal(sorted(n for n in os.listdir(s.host("q", "codes", "0701", "LOGS")) if "slog" in n.lower()), [],
        "no sample log written")
s.done()

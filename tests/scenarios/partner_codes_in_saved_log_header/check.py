import os
from scenario import Scenario, window

s = Scenario()
first = s.dumps()[0]
p = window(first, "frmPARN")["controls"]
picked = {g: [k for k in sorted(p) if k.startswith(g + "(") and p[k]["value"]] for g in
          ("Option1", "Option2", "Option3", "Option4")}
s.equal(picked, {"Option1": ["Option1(1)"], "Option2": ["Option2(0)"], "Option3": ["Option3(0)"],
                 "Option4": ["Option4(1)"]},
        "protocol 93.3, 26.7, Normal, SCCOOS, Yes, No, 2: Normal Line, PRPOOS Yes, SCCOOS, Lugols No")
s.equal(p["Text2"]["text"], "2", "the SCCOOS cast number")

def drawers(dump):
    c = window(dump, "frmPARNInitials")["controls"]
    return [(c["Check1(%d)" % i]["caption"], c["Check1(%d)" % i]["visible"]) for i in range(10)]

s.equal(drawers(first), [("PQ", True), ("RS", True), ("T U", True)] + [("", False)] * 7,
        "3 used lines of the partner initials file: 3 captioned boxes, 7 hidden")
s.equal(window(first, "frmPARNInitials")["caption"], "PARN Sample Drawers", "the drawers window")

# The header line of the sample log: ..., cast type code A and cast number 2, TOC code B,
# PRPOOS code A followed by the (empty) PrpEvnt# text.
header = s.lines("q", "codes", "0701", "LOGS", "0701001SLog.csv", crlf=True)[0]
s.expect(",A,2,B,A,," in header, f"partner codes in the header line: {header!r}")

os.remove(s.host("c", "vont", "PARNInitials.txt"))
rc, events = s.run_again("restart.vrs")
dumps = [e for e in events if e["event"] == "dump"]
if dumps:
    s.equal([v for _, v in drawers(dumps[-1])], [False] * 10, "no partner initials file: all ten boxes hidden")
else:
    s.failures.append("restart: no dump")
s.done()

import os

from scenario import Scenario

s = Scenario()
msgs = [e for e in s.of("msg") if e["title"] == "Export Exchange Bottle File"]
s.equal(len(msgs), 4, "four refusals")
want = ["Enter the cruise's EXPOCODE", "The EXPOCODE \"33RO2007\" is not the ship's 4-character ICES code",
        "Enter the file stamp's group", "Station 001 is not saved: save its log first"]
for m, w in zip(msgs, want):
    s.expect(m["text"].startswith(w) and m["text"].endswith("Nothing was written."), m["text"])
    s.equal(m["icon"], "warning", "a refusal is a warning")
s.expect(not os.path.exists(s.host("q", "codes", "0701", "exchange")), "nothing was written")
s.done()

from scenario import Scenario, window

s = Scenario()
captions = [line for line in s.lines("c", "vont", "bottles.txt") if line.strip()]
opts = window(s.last_dump(), "frmBottleOpt")["controls"]
s.equal(sorted(k for k in opts if k.startswith("Option1(")), sorted(f"Option1({i})" for i in range(14)),
        "options 0 to 13 only")
s.equal([opts[f"Option1({i})"]["caption"] for i in range(14)], captions[:14], "first 14 schemes offered")
s.equal(s.messages(), ["C:\\VONT\\bottles.txt holds 16 schemes; the window offers the first 14 only."],
        "one message naming the file")
s.done()

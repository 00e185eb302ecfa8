from scenario import Scenario, grid, window

s = Scenario()
before, shown, after = s.dumps()
captions = [line for line in s.lines("c", "vont", "bottles.txt") if line.strip()]
s.equal(len(captions), 10, "fixture holds 10 schemes")
opts = window(shown, "frmBottleOpt")["controls"]
s.equal([opts[f"Option1({i})"]["caption"] for i in range(10)], captions, "options 0 to 9 take the file's captions")
s.equal([opts[f"Option1({i})"]["visible"] for i in range(14)], [True] * 10 + [False] * 3 + [True],
        "options 10 to 12 hidden, 13 shown")
s.equal(opts["Option1(13)"]["caption"], "QUESTIONABLE -T OFF/ALL SAMPLES", "option 13 keeps its caption")
s.equal(window(after, "frmBottleOpt")["visible"], False, "OK on option 13 hides the window")
s.equal(grid(after)["text"], grid(before)["text"], "option 13 changes no text")
s.equal(grid(after)["color"], grid(before)["color"], "option 13 changes no colour")
s.done()

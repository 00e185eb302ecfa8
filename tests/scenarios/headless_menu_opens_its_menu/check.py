from scenario import Scenario, grid

s = Scenario()
loaded, ph = s.dumps()
s.equal([r[17] for r in grid(loaded)["text"][1:4]], ["", "", ""], "the log as read: no DIC marks")
s.equal([r[17] for r in grid(ph)["text"][1:4]], ["DICx2", "DICx2", "DIC"], "opening DIC Check marked the bottles")
s.equal(ph["windows"]["frmAddph"]["visible"], True, "then Add pH Check opened its window")
shown = [e["name"] for e in s.of("window") if e["visible"]]
s.equal(shown[-1], "frmAddph", "the pH window shown last")
s.done()

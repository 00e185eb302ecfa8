from scenario import Scenario

s = Scenario()
d = s.dumps()
g = [x["windows"]["frmSampForm"]["grid"] for x in d]
nuts = [r[8] for r in g[0]["text"]]
s.equal(nuts[1:11], [str(30 + i) for i in range(1, 11)], "Nuts rows 1 to 10 count up from 31")
s.equal(nuts[11:25], [""] * 14, "empty Nuts cells stay empty")
s.equal((g[0]["row"], g[0]["col"]), (25, 6), "normal order ends on row 25, O2 T")
chl = [r[9] for r in g[1]["text"]]
# Chl numbers exist on the rows shallower than 210 m: all ten rows of this log.
s.equal(chl[1:11], ["01"] + [str(i) for i in range(2, 11)], "Chl from 01 renumbered without leading zeros")
s.equal((g[1]["row"], g[1]["col"]), (23, 6), "reverse order ends on row 23")
s.equal([r[7] for r in g[2]["text"]][1:4], ["1", "2", "3"], "No keeps the Salt numbers")
s.equal((g[2]["row"], g[2]["col"]), (1, 6), "after No, Enter in reverse order stays on row 1")
s.equal(s.messages().count("Change all values in this column?  Y/N"), 3, "renumbering questions")
s.done()

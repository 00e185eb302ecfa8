from scenario import Scenario, grid

s = Scenario()
dumps = s.dumps()
d0, d1, d2 = dumps
msgs = s.of("msg")
s.equal([(m["text"], m["title"], m["buttons"], m["icon"]) for m in msgs], [
    ("Reload insurance key-entry? Y/N (Yes reloads O2 draw temps key-entered before crash)",
     "Reload pre-crash sample log?", "YesNo", "critical")] * 2, "questions")
s.equal(grid(d1)["text"], grid(d0)["text"], "No changes nothing")
want = {3: ("9.99", "1ABC", "D3", "late"), 7: ("7.77", "", "", "seven"), 12: ("2.22", "", "D12", "")}
before, after = grid(d0)["text"], grid(d2)["text"]
for r in range(26):
    for c in range(18):
        exp = before[r][c]
        if r in want and c in (6, 11, 12, 17):
            v = want[r][(6, 11, 12, 17).index(c)]
            if v.strip():
                exp = v
        s.equal(after[r][c], exp, "cell %d,%d" % (r, c))
s.done()

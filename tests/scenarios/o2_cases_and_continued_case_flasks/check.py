from scenario import Scenario, grid

s = Scenario()
start, case8, cont10, cont14, saved = s.dumps()


def flasks(d):
    return [grid(d)["text"][r][5] for r in range(1, 25)]


samples = [grid(start)["text"][r][1] for r in range(1, 25)]
s.equal(samples[:4], ["1", "2", "", ""], "bottles 3 and 4 without sample numbers")
with_sample = [r for r in range(1, 25) if samples[r - 1]]
s.equal(with_sample, [1, 2] + list(range(5, 13)), "bottles sampled")

s.equal(flasks(case8), [f"2{r:02d}" if r in with_sample else "" for r in range(1, 25)],
        "case 8 fills from O2Case02.txt; flasks 3 and 4 unused")
s.equal(flasks(cont10), [f"5{9 + r:02d}" if r in with_sample else "" for r in range(1, 25)],
        "continued case from flask 10")
s.equal(flasks(cont14), [""] * 24, "too few flasks: Flask column empty")
msgs = [(m["text"], m["buttons"]) for m in s.of("msg")]
s.expect(("Not enough flasks to draw 12 samples.", "OK") in msgs, f"not-enough message: {msgs}")

# Two saves in the same second: the second older copy's name ends in "a".
orig = [f"2{i:02d}" for i in range(1, 25)]
s.equal(s.lines("c", "vont", "O2Case02.txt05Jul07101500"), orig, "first older copy is the original")
changed = orig[:2] + ["999"] + orig[3:]
s.equal(s.lines("c", "vont", "O2Case02.txt05Jul07101500a"), changed, "second older copy is the first save")
s.equal(s.lines("c", "vont", "O2Case02.txt", crlf=True), changed, "flask file rewritten with 24 lines")
s.done()

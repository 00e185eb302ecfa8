from scenario import Scenario, grid

s = Scenario()
before, after = s.dumps()
g0, g1 = grid(before)["text"], grid(after)["text"]
s.equal([(g1[r][6], g1[r][17]) for r in (3, 5, 7)], [("9.99", "late"), ("5.05", "five"), ("7.77", "seven")],
        "rows 3 (later line), 5 (line cut to its fields) and 7 restored")
s.equal(len(after["state"]["InsuranceTable"]), 28, "InsuranceTable keeps rows 0 to 27")
others = [r for r in range(1, 26) if r not in (3, 5, 7, 12)]
s.equal([g1[r] for r in others], [g0[r] for r in others], "other rows untouched")
s.equal(g1[0], g0[0], "titles untouched")
s.expect(any("outside 0 to 27" in m and "0701004slogI.csv" in m for m in s.messages()),
         f"bottle numbers outside the table reported: {s.messages()}")
s.done()

from scenario import Scenario, grid

s = Scenario()
g = grid(s.last_dump())
GREY, SINGLE = 14737632, 0xFFC0C0
s.equal([(g["text"][r][2], g["text"][r][17]) for r in (4, 6, 8)],
        [("250.0", "DIC"), ("150.0", ""), ("100.0", "DIC")], "8DIC marks at 250 and 100 m")
s.equal([g["color"][r][12] for r in (4, 6, 8)], [SINGLE, GREY, SINGLE],
        "marked DIC cells of even rows keep their colour; the unmarked one turns grey")
s.equal([g["color"][r][11] for r in (4, 6, 8)], [GREY] * 3, "the rest of the even rows banded")
s.done()

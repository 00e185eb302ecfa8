from scenario import Scenario, grid

s = Scenario()
none, l80, l90, close, first, add, back = s.dumps()
WHITE, GREY, SINGLE, DOUBLE = 16777215, 14737632, 0xFFC0C0, 0xFF80FF
depths = ["4300", "520", "320", "250", "170", "100", "50", "30", "20", "10", "2"]


def marks(d, rows):
    g = grid(d)
    return [(g["text"][r][2], g["text"][r][17], g["color"][r][12]) for r in rows]


def plain(r):
    return WHITE if r % 2 else GREY  # Row Highlights is on


s.equal(marks(none, range(1, 12)), [(dp, "", plain(r)) for r, dp in enumerate(depths, 1)],
        "line 85 station 55: no marks")
want80 = [(dp, "" if dp in ("4300", "20") else "DIC", plain(r) if dp in ("4300", "20") else SINGLE)
          for r, dp in enumerate(depths, 1)]
s.equal(marks(l80, range(1, 12)), want80, "line 80 station 58: no deep mark, 520 and 2 m single")
want90 = []
for r, dp in enumerate(depths, 1):
    if dp == "20":
        want90.append((dp, "", plain(r)))
    elif dp in ("4300", "520", "2"):
        want90.append((dp, "DICx2", DOUBLE))
    else:
        want90.append((dp, "DIC", SINGLE))
s.equal(marks(l90, range(1, 12)), want90, "line 90 station 90: all but 20 m, three duplicates")
# 24 m marked, 20 m too close; 11 and 10 m both marked. Another comment entry is kept before the mark.
s.equal([c for _, c, _ in marks(close, range(1, 5))], ["LEAKY;DIC", "", "DIC", "DIC"],
        "24/20 m separation, 11/10 m window")

s.equal((grid(first)["text"][2][12], grid(first)["text"][2][17], first["state"]["Holdcfg"][19]),
        ("231", ";DIC", "231"), "first DIC number issued")
s.equal((grid(add)["text"][2][12], grid(add)["text"][2][17], add["state"]["Holdcfg"][19]),
        ("231/232", ";2xDIC", "232"), "No adds a duplicate")
s.equal((grid(back)["text"][2][12], grid(back)["text"][2][17], back["state"]["Holdcfg"][19]),
        ("", "", "230"), "Yes takes both numbers back")
s.equal([(m["text"], m["title"], m["buttons"], m["answer"]) for m in s.of("msg")],
        [("Erase bottle entry? Y/N - No will add a sample", "Yes to clear the cell; No to add", "YesNo", a)
         for a in ("No", "Yes")], "erase questions")
s.done()

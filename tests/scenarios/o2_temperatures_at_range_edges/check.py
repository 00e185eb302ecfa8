from scenario import Scenario, grid

s = Scenario()
d35, d28, d20 = s.dumps()


def state(d):
    g = grid(d)
    return [g["text"][r][6] for r in (2, 3, 5)], (g["row"], g["col"], g["selRow"], g["selCol"])


s.equal(state(d35), (["3.5", "", ""], (3, 6, 3, 6)), "3 5 Enter: 3.5 and the next row")
s.equal(state(d28), (["3.5", "28.0", ""], (4, 6, 4, 6)), "28.0 accepted with Yes")
s.equal(state(d20), (["3.5", "28.0", "20"], (5, 6, 5, 6)), "2.0 refused with No: raw entry, no move")
s.equal([(m["text"], m["title"], m["icon"], m["answer"]) for m in s.of("msg")],
        [("Temperature out-of-range! Yes to accept, No to edit", "Temperature out-of-range!", "critical", a)
         for a in ("Yes", "No")], "range questions for 28.0 and 2.0 only")
s.done()

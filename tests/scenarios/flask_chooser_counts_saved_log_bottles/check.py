from scenario import Scenario, box, grid

s = Scenario()
station2, station1, chosen = s.dumps()
s.equal(station2["state"]["LastBottle"], 12, "station 2's 12 bottles")
s.equal(box(station1, "Text1(0)"), "001", "station 1's saved log")
s.equal(station1["state"]["LastBottle"], 24, "station 1's bottles in use")
s.expect("Not enough flasks to draw 24 samples." in [m["text"] for m in s.of("msg")], "first flask 12 refused")
s.equal([grid(chosen)["text"][r][5] for r in range(1, 25)], [""] * 24, "no flasks filled")
s.done()

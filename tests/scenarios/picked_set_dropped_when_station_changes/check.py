from scenario import Scenario, grid, station_shown

s = Scenario()
d = s.dumps()
s.equal(len(d), 4, "dumps")
dropped = "Flask 101 was picked up from row 1 and not put down; it is dropped."
s.equal(s.messages().count(dropped), 4, "each station change drops the flask with a message")
for i, (how, station) in enumerate([("Back", "STA003"), ("a typed Proc#", "STA002"), ("NEXT", "STA003"),
                                     ("the File-menu load", "STA001")]):
    s.equal(station_shown(d[i]), station, how + ": the station shown")
    s.equal(d[i]["state"]["PickedText"], "", how + ": nothing is left picked up")
    s.equal([grid(d[i])["text"][r][5] for r in (1, 2)], ["101", "102"],
            how + ": the click on the new station's flask cell put nothing down")
s.done()

from scenario import Scenario, station_shown, window

s = Scenario()
dumps = s.dumps()
d0, d1 = dumps
msgs = s.of("msg")
s.equal([(m["text"], m["title"], m["buttons"], m["icon"], m["answer"]) for m in msgs], [
    ("Do you want to load Sample Log 12? Y/N", "Load Sample Log 12?", "YesNo", "warning", "No"),
    ("Changing Proc#, load new sample log? Y/N", "Load new Station?", "YesNo", "warning", "No"),
    ("Do you want to load Sample Log 2? Y/N", "Load Sample Log 2?", "YesNo", "warning", "Yes"),
], "questions")
s.equal(d0["state"]["OrderOcc"], 5, "No keeps the station")
s.equal(window(d0)["controls"]["Text1(0)"]["text"], "12", "No keeps the box")
s.equal(station_shown(d0), "STA004", "No keeps the log on screen")
s.equal(d1["state"]["OrderOcc"], 2, "Yes: OrderOcc")
s.equal(d1["state"]["OrderOccStr"], "002", "Yes: OrderOccStr")
s.equal(station_shown(d1), "STA002", "Yes: station 2's log")
s.equal(window(d1)["controls"]["Text1(0)"]["text"], "002", "Proc# box from the log")
s.equal(window(d1)["status"][0], "Changed from Sample Log 005 to 2   ", "status text")
s.done()

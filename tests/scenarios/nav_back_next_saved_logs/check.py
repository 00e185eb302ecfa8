from scenario import Scenario, grid, station_shown, window

s = Scenario()
dumps = s.dumps()
s.equal(len(dumps), 4, "dumps")
s.equal(s.messages(), [], "no question is asked between saved logs")
d0, d1, d2, d3 = dumps
s.equal(station_shown(d0), "STA004", "start shows the last station done")
s.equal(window(d0)["controls"]["Text1(0)"]["text"], "004", "Proc# box from the log")
s.equal(window(d0)["controls"]["Command1(1)"]["caption"], "NEXT", "caption after a saved log")
s.equal(d0["state"]["SlogFile"], "Q:\\CODES\\0701\\LOGS\\0701004SLog.csv", "start SlogFile")
s.equal(d0["state"]["LogSaved"], -1, "a loaded log counts as saved")
s.expect("frmPARN" in d0["windows"] and not d0["windows"]["frmPARN"]["visible"], "partner window loaded, hidden")

for d, sta, what in ((d1, 3, "first Back"), (d2, 2, "second Back")):
    s.equal(station_shown(d), "STA%03d" % sta, what + ": station shown")
    s.equal(d["state"]["OrderOcc"], sta, what + ": OrderOcc")
    s.equal(d["state"]["OrderOccStr"], "%03d" % sta, what + ": OrderOccStr")
    s.equal(window(d)["controls"]["Text1(0)"]["text"], "%03d" % sta, what + ": Proc# box")
    s.equal(d["state"]["SlogFile"], "Q:\\CODES\\0701\\LOGS\\0701%03dslog.csv" % sta, what + ": SlogFile")
    s.equal(window(d)["controls"]["Command1(1)"]["caption"], "NEXT", what + ": caption")
    s.equal(d["state"]["SlogsCopyPath"], "", what + ": no copy path when nothing was declined")
    s.after_navigation(d, True, what)
    s.equal(grid(d)["text"][25][17], "Sample Logs Updated", what + ": saved marker")
    s.equal(d["windows"]["frmPARN"]["grid"]["text"][25][12], "Sample Log Updated", what + ": partner marker")

s.equal(station_shown(d3), "STA003", "NEXT goes to the saved log of station 3")
s.equal(d3["state"]["OrderOcc"], 3, "NEXT: OrderOcc")
s.equal(d3["state"]["SlogsCopyPath"], "Q:\\CODES\\0701\\SLOGS\\0701002slog.csv", "NEXT: copy path of the station left")
s.equal(window(d3)["status"][0], "Loading Q:\\CODES\\0701\\LOGS\\0701003slog.csv", "NEXT: status text")
s.after_navigation(d3, True, "NEXT")
s.done()

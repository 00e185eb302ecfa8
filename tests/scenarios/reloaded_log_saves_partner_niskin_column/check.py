from scenario import Scenario, grid

s = Scenario()
logs = ("q", "codes", "0701", "LOGS")
saved = s.lines(*logs, "0701004SLog.csv")
s.equal([l.split(",")[18] for l in saved[1:6]], ["Nisk", "01", "02", "03", "04"],
        "the partner Niskin fields of the title row and bottles 1 to 4, as the loaded log had them")
s.equal([r[0] for r in grid(s.last_dump(), "frmPARN")["text"][1:5]], ["01", "02", "03", "04"],
        "the partner grid's Niskin column")
s.done()

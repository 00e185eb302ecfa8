from scenario import Scenario

s = Scenario()
d = s.dumps()
s.equal(len(d), 8, "dumps")


def grid(i):
    return d[i]["windows"]["frmSampForm"]["grid"]


def cur(i):
    g = grid(i)
    return (g["row"], g["col"], g["selRow"], g["selCol"])


s.equal(grid(0)["text"][4][6], "12.3", "1 2 3 Enter gives 12.3")
s.equal(cur(0), (5, 6, 5, 6), "normal order moves down to row 5")
s.equal(d[0]["state"]["O2DrawStartTime"], "10:15", "start time")
s.equal(grid(1)["text"][5][6], "305", "No keeps the raw entry")
s.equal(cur(1), (5, 6, 5, 6), "No does not move")
s.equal(grid(2)["text"][6][6], "2.0", "2.0 accepted with Yes")
s.equal(grid(2)["text"][7][6], "12.3", "a typed point is kept")
s.equal(grid(2)["text"][17][17], "a;", "comma replaced, Backspace removed the last character")
s.equal(s.messages().count("Temperature out-of-range! Yes to accept, No to edit"), 2, "range questions (30.5 and 2.0 only)")
s.equal(s.messages().count("Commas not allowed, replacing with semicolon"), 1, "comma message")
s.equal(d[3]["state"]["NormalOrder"], 0, "reverse order chosen")
s.equal(grid(3)["text"][4][6], "3.5", "3 5 Enter gives 3.5")
s.equal(cur(3), (3, 6, 3, 6), "reverse order moves up")
s.equal(d[3]["state"]["O2DrawStartTime"], "10:15", "start time is never reset")
s.equal(d[3]["state"]["O2DrawEndTime"], "10:40", "end time follows the latest key")
s.equal(cur(4), (24, 6, 24, 6), "Enter on row 25 in reverse order goes to row 24")
s.equal(cur(5), (1, 6, 1, 6), "Enter on row 1 in reverse order stays")
s.equal(d[6]["state"]["NormalOrder"], -1, "normal order chosen again")
s.equal(cur(6), (25, 6, 25, 6), "Enter on row 24 lands on the initials row")
s.equal(cur(7), (25, 6, 25, 6), "Enter on row 25 in normal order stays")
s.done()

from scenario import Scenario

s = Scenario()
msgs = s.messages()
s.expect("Cant find Q:\\CODES\\0701\\LOGS\\0701003slog.csv" in msgs, "the empty log is reported")
s.expect(not any("0701002.csv exists" in m for m in msgs), "station 2's csv file is not asked for again")
one = s.lines("q", "codes", "0701", "csv", "0701001.csv", crlf=True)
two = s.lines("q", "codes", "0701", "csv", "0701002.csv", crlf=True)
s.equal(len(two), len(one), "station 2's csv file keeps its bottle lines")
s.expect(len(two) > 1 and all(" 002 " in l.split(",")[3] for l in two[1:]), "its lines are station 2's")
casts = s.lines("q", "codes", "0701", "csv", "0701casts.csv", crlf=True)
s.equal(len(casts), 3, "cast table: header and the entries of stations 1 and 2")
s.done()

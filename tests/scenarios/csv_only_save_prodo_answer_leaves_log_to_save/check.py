from scenario import Scenario

s = Scenario()
csv_only, f2 = s.dumps()
s.equal(s.messages().count("Cast type is not set as Prodo! Should I change it? Y/N"), 1, "asked once")
s.equal((csv_only["windows"]["frmSampForm"]["controls"]["Combo1(2)"]["text"], csv_only["state"]["LogSaved"]),
        ("PRODO", 0), "after Save CSVs Only: the box says PRODO and the log counts as unsaved")
s.equal(s.messages().count("Do you want to save the SampleLog & base files?"), 1, "F2 asked to save")
log = s.lines("q", "codes", "0701", "LOGS", "0701004SLog.csv", crlf=True)
s.equal((log[0].split(",")[11], f2["state"]["LogSaved"]), ("PRODO", -1), "F2 wrote the sample log with PRODO")
s.done()

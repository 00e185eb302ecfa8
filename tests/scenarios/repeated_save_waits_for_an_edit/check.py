import json
from scenario import Scenario

s = Scenario()
Q = ("q", "codes", "0701")
# Split the transcript at the dumps: what each stretch of the script asked.
stretches, cur = [], []
for e in s.events:
    if e["event"] == "dump":
        stretches.append((cur, e))
        cur = []
    else:
        cur.append(e)
titles = [[e.get("title") for e in part if e["event"] == "msg"] for part, _ in stretches]
s.equal(titles[0][:2], ["Save Data?", "Temperature Missing, OK?"], "first F2: the save question first")
s.equal(titles[1], [], "F2 and the Save button ask nothing once the log is saved")
s.equal(stretches[1][0], [], "and print nothing")
s.equal(titles[2][:2], ["Save Data?", "File Exists! Overwrite?"], "after a grid edit F2 saves again")
s.equal(titles[3][:2], ["Save Data?", "File Exists! Overwrite?"], "&Save+Print Everything always saves")
s.expect("Fix network path then retry" not in sum(titles, []), "no save meets a failure")

cells = [d["windows"]["frmSampForm"]["grid"]["text"][25][17] for _, d in stretches]
s.expect(cells[0].startswith("Sample Logs Saved"), f"row 25 col 17 after the first save: {cells[0]!r}")
s.equal(cells[1], cells[0], "the refused requests change nothing")
s.expect(cells[2].startswith("Sample Logs Updated") and "Saved" not in cells[2], f"after the second: {cells[2]!r}")
s.equal([d["state"]["LogSaved"] for _, d in stretches], [-1, -1, -1, -1], "LogSaved after each save")
s.equal([d["windows"]["frmSampForm"]["status"][0] for _, d in stretches], ["All files saved/printed..."] * 4,
        "the status after every request")

# The cruise files: created with their header lines by the first save, appended to after it
# (the first save wrote the casts file); 6 sampled bottles, one initials row per save.
btl = s.lines(*Q, "csv", "0701BTL.csv", crlf=True)
sid = s.lines(*Q, "csv", "0701SampID.csv", crlf=True)
s.equal((len(btl), len(sid)), (19, 4), "BTL.csv: header + 3 x 6 bottles; SampID.csv: header + 3")
s.expect(btl[0].startswith("Order_Occ,Event_Num,Cruise,Niskin") and sid[0] == btl[0], "the header lines")
s.expect(all(l.startswith("001,,200701,") for l in btl[1:] + sid[1:]), "each line starts with the station prefix")
s.equal([l.split(",")[3] for l in btl[1:7]], ["01", "02", "03", "04", "05", "06"], "BTL.csv: bottles 1 to 6")

# The sample log: the first replacement keeps the old file under the stamped name; the
# second in the same minute finds that name taken and keeps the older copy apart.
logs = ("q", "codes", "0701", "LOGS")
first = s.read_bytes(*logs, "0701001SLog.csv16Jul15_1432.csv")
second = s.read_bytes(*logs, "0701001SLog.csv16Jul15_1432_2.csv")
s.expect(b"Sample Logs" not in first.split(b"\r\n")[-2], "the first backup is the first save's log")
s.expect(b"Sample Logs Saved" in second, "the second backup is the second save's log")
s.expect(b"Sample Logs Updated" in s.read_bytes(*logs, "0701001SLog.csv"), "the newest log is in place")
s.done()

import os

from scenario import Scenario

s = Scenario()
d = s.dumps()
s.equal(len(d), 2, "dumps")
UNABLE = "Unable to write to {}. Fix network path ({}re-login) then select Retry; Cancel will write locally"
slog_q = "Q:\\CODES\\0701\\LOGS\\0701001SLog.csv"
want = [("Save Data?", "Yes", "Do you want to save the SampleLog & base files?")]
want += [("Fix network path then retry", a, UNABLE.format(slog_q, "ie ")) for a in ("Retry", "Cancel")]
want += [("VONT", "OK", "Be sure the mrk, hdr, & nav files are in the Q:\\CODES\\0701\\ dir.")]
want += [("Fix network path then retry", a, UNABLE.format("Q:\\CODES\\0701\\CSV\\0701BTL.csv", "ie "))
         for a in ("Retry", "Cancel")]
want += [("Fix network path then retry", "Retry", UNABLE.format("Q:\\CODES\\0701\\CSV\\0701SampID.csv", "ie ")),
         ("VONT", "OK", "Be sure the SampID.csv can write to the C:\\VONT\\ dir.")]
for p in ("salt\\salt001", "csv\\0701001.csv", "csv\\0701casts.csv", "stacst\\stacst", "Chl\\CHL001"):
    want += [("Fix network path then retry", a, UNABLE.format("Q:\\CODES\\0701\\" + p, "")) for a in ("Retry", "Cancel")]
# No spreadsheet application: the chl worksheet of each full save says where its values went,
# the program folder while the share is down.
NOSHEET = ("The spreadsheet application could not be started (no spreadsheet application is installed). "
           "The worksheet values are in {}0701ChlForm001.csv. The station keeps vials {}.")
want += [("Chl Worksheet", "OK", NOSHEET.format("C:\\VONT\\", "1 to 20"))]
want += [("Save Data?", "Yes", "Do you want to save the SampleLog & base files?"),
         ("File(s) Exist!", "Yes", "O:\\00102.box exists! Do you want to overwrite? Y/N/Cancel (No will append)"),
         ("Chl Worksheet", "OK", NOSHEET.format("Q:\\CODES\\0701\\Chl\\", "21 to 40"))]
got = [(m["title"], m["answer"], m["text"]) for m in s.of("msg")]
s.equal(len(got), len(want), "number of messages")
for i, (g, w) in enumerate(zip(got, want)):
    s.equal(g, w, f"message {i}")
for i in range(2):
    s.equal(d[i]["windows"]["frmSampForm"]["status"][0], "All files saved/printed...", f"status after save {i + 1}")
    s.equal(d[i]["state"]["LogSaved"], -1, f"LogSaved after save {i + 1}")

lines = s.lines

grid = d[0]["windows"]["frmSampForm"]["grid"]["text"]
temps = [grid[r][6] for r in range(1, 25)]
s.expect(all(temps), "every bottle has its temperature")

# While the share was down every file went to the program folder, complete.
local = lines("c", "vont", "0701001SLog.csv")
s.equal(len(local), 27, "local sample log lines")
s.equal([l.split(",")[6] for l in local[2:26]], temps, "local sample log temperatures")
btl = lines("c", "vont", "0701001BTL.csv")
s.expect(btl[0].startswith("Order_Occ,"), "local BTL.csv header")
s.equal([l.split(",")[9] for l in btl[1:]], temps, "local BTL.csv temperatures")
sid = lines("c", "vont", "0701001SampID.csv")
s.equal([l.split(",")[:5] for l in sid[1:]], [["001", "", "200701", "", "Init."]], "local SampID.csv")
s.equal(len(lines("c", "vont", "0701salt001")), 3 + 24, "local salt file")
s.equal(len(lines("c", "vont", "0701CHL001")), 5 + 20, "local chl base file")
for name in ("0701001.csv", "0701casts.csv", "0701stacst"):
    s.expect(os.path.getsize(s.host("c", "vont", name)) > 0, f"local {name}")
s.equal(lines("c", "vont", "VONT.cfg")[4], "002", "next station saved in VONT.cfg")

# After heal, the second save put everything on the share; the O2 box file kept its first version.
q = lines("q", "codes", "0701", "LOGS", "0701001SLog.csv")
s.equal([l.split(",")[6] for l in q[2:26]], temps, "share sample log temperatures")
s.equal(q[26].split(",")[17], "Sample Logs Saved+Salt File+.Box+Chl File+Form", "share sample log saved marks")
s.equal(len(lines("q", "codes", "0701", "CSV", "0701BTL.csv")), 1 + 24, "share BTL.csv")
s.equal(len(lines("q", "codes", "0701", "CSV", "0701SampID.csv")), 1 + 1, "share SampID.csv")
for parts in (("salt", "salt001"), ("CSV", "0701001.csv"), ("CSV", "0701casts.csv"), ("stacst", "stacst"),
              ("Chl", "CHL001")):
    s.expect(os.path.exists(s.host("q", "codes", "0701", *parts)), "share " + "/".join(parts))
s.equal(lines("o", "00102.box05Jul07_1630"), lines("o", "00102.box"), "O2 box backup equals the new file")
s.done()

import os

from scenario import Scenario

s = Scenario()
log = "Q:\\CODES\\0701\\LOGS\\0701004SLog.csv"
btl = "Q:\\CODES\\0701\\CSV\\0701BTL.csv"
sampid = "Q:\\CODES\\0701\\CSV\\0701SampID.csv"
retry = ". Fix network path (ie re-login) then select Retry; Cancel will write locally"
wretry = ". Fix network path (re-login) then select Retry; Cancel will write locally"
exists = " exists! Do you want to overwrite? Y/N/Cancel (No will append)"
prodo = "Cast type is not set as Prodo! Should I change it? Y/N"
chlvol = "Unable to find C:\\VONT\\chlfiltvol.txt file (chl sample volumes)! Using 138ml..."
nosheet = "The spreadsheet application could not be started (no spreadsheet application is installed). "
data = "Q:\\CODES\\0701\\"
s.equal(s.messages(), [
    "Do you want to save the SampleLog & base files?",
    log + " exists!  Overwrite? Y/N",
    "Unable to write to " + log + retry,
    log + " exists!  Overwrite? Y/N",
    "Unable to write to " + log + retry,
    "Be sure the mrk, hdr, & nav files are in the Q:\\CODES\\0701\\ dir.",
    "Unable to write to " + btl + retry,
    "Unable to write to " + sampid + retry,
    "Be sure the SampID.csv can write to the C:\\VONT\\ dir.",
    # the station writers of the full save, in their order, each with its own network question
    "Unable to write to " + data + "salt\\salt004" + wretry,
    "No mrk found...",
    "Unable to write to " + data + "csv\\0701004.csv" + wretry,
    "Unable to write to " + data + "csv\\0701casts.csv" + wretry,
    prodo,
    "Unable to write to " + data + "stacst\\stacst" + wretry,
    "Unable to write to " + data + "Chl\\CHL004" + wretry,
    # the chl file reads the missing volume list (once: the worksheet takes what it read); the
    # worksheet's values go to the program folder while the share is down
    chlvol,
    nosheet + "The worksheet values are in C:\\VONT\\0701ChlForm004.csv. The station keeps vials 1 to 5.",
    "Do you want to save the SampleLog & base files?",
    log + " exists!  Overwrite? Y/N",
    "O:\\00402.box" + exists,
    "No mrk found...",
    prodo,
    chlvol,
    nosheet + "The worksheet values are in " + data + "Chl\\0701ChlForm004.csv. The station keeps vials 6 to 10.",
], "questions and messages")

first, second = s.dumps()
for d in (first, second):
    st = d["state"]
    s.equal(st["LogSaved"], -1, "LogSaved")
    s.equal(st["FormOnlySave"], 0, "FormOnlySave")
    s.equal(d["windows"]["frmSampForm"]["status"][0], "All files saved/printed...", "status")
s.equal(first["windows"]["frmSampForm"]["grid"]["text"][25][17], "Sample Log Updated+Salt File+.Box+Chl File+Form",
        "marker after a save")
s.equal(first["windows"]["frmSampForm"]["grid"]["color"][1][0], 16777152, "saved-row colour")

local = s.read_bytes("c", "vont", "0701004SLog.csv").split(b"\r\n")
s.equal(len(local), 28, "local sample log lines (27 and the last end)")
s.equal(local[26].split(b",")[17], b"Sample Log Saved", "local log holds the marker before that save")
s.equal(s.read_bytes("c", "vont", "0701004BTL.csv").count(b"\r\n"), 13, "local BTL: header and 12 bottles")
s.equal(s.read_bytes("c", "vont", "0701004SampID.csv").count(b"\r\n"), 2, "local SampID: header and initials")

net = s.read_bytes("q", "codes", "0701", "logs", "0701004SLog.csv")
kept = s.read_bytes("q", "codes", "0701", "logs", "0701004SLog.csv23Dec25_1432.csv")
s.equal(kept.split(b"\r\n")[0][:4], b"004,", "kept copy is the loaded log")
s.equal(kept.split(b"\r\n")[26].split(b",")[17], b"", "kept copy is the file as it was")
s.equal(net.split(b"\r\n")[26].split(b",")[17], b"Sample Log Updated+Salt File+.Box+Chl File+Form", "new log")
btl_lines = s.read_bytes("q", "codes", "0701", "csv", "0701BTL.csv").split(b"\r\n")
s.equal(btl_lines[0].split(b",")[0], b"Order_Occ", "BTL header")
s.equal(len(btl_lines), 14, "BTL: the healed save's 12 bottles")
s.equal(btl_lines[1].split(b",")[:5], [b"004", b"185.101500", b"200701", b"01", b"01"], "BTL line")
for parts in (("c", "vont", "0701salt004"), ("c", "vont", "0701004.csv"), ("c", "vont", "0701stacst"),
              ("c", "vont", "0701CHL004"), ("q", "codes", "0701", "salt", "salt004"),
              ("q", "codes", "0701", "csv", "0701004.csv"), ("q", "codes", "0701", "Chl", "CHL004")):
    s.expect(os.path.exists(s.host(*parts)), "written: " + "/".join(parts))
cfg = s.read_bytes("c", "vont", "VONT.cfg").split(b"\r\n")
s.equal(cfg[4], b"005", "next station")
s.done()

import os

from scenario import Scenario, box

s = Scenario()
Q = "Q:\\CODES\\0701\\"
C = "C:\\VONT\\"
CAPTION = "Send Local Saves to Network"
# (kind, local file, its place on the share), in the order the save wrote them
WAITING = [
    ("replace", C + "0701004SLog.csv", Q + "LOGS\\0701004SLog.csv"),
    ("append", C + "0701004BTL.csv", Q + "CSV\\0701BTL.csv"),
    ("append", C + "0701004SampID.csv", Q + "CSV\\0701SampID.csv"),
    ("replace", C + "0701salt004", Q + "salt\\salt004"),
    ("replace", C + "0701004.csv", Q + "csv\\0701004.csv"),
    ("append", C + "0701casts.csv", Q + "csv\\0701casts.csv"),
    ("append", C + "0701stacst", Q + "stacst\\stacst"),
    ("replace", C + "0701CHL004", Q + "Chl\\CHL004"),
    ("replace", C + "0701ChlForm004.csv", Q + "Chl\\0701ChlForm004.csv"),
]


def menu(dump):
    m = dump["windows"]["frmSampForm"]["menus"]["mnuSendLocal"]
    return m["caption"], m["enabled"]


def host(program_path):
    """The host file of a program path, each name matched without regard to case as the program does."""
    drive, rest = program_path.split(":\\", 1)
    path = s.host(drive.lower())
    for name in rest.split("\\"):
        entries = os.listdir(path) if os.path.isdir(path) else []
        path = os.path.join(path, next((e for e in entries if e.lower() == name.lower()), name))
    return path


def read(program_path):
    try:
        with open(host(program_path), "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


before, saved, still = s.dumps()
s.equal(menu(before), (CAPTION, False), "nothing waits at the start")
s.equal(menu(saved), (CAPTION + " (9)", True), "after the save")
s.equal(menu(still), (CAPTION + " (9)", True), "after sending while the share fails")
listed = [l.split("\t")[:3] for l in s.lines("c", "vont", "LocalSaves.txt")]
s.equal(listed, [list(w) for w in WAITING], "the list in the program folder")

report = [m for m in s.of("msg") if m["title"] == CAPTION]
s.equal(len(report), 1, "one message from the send")
if report:
    want = "Still failing, kept in the program folder (fix network path (re-login) then send again):" + "".join(
        "\n" + local + ": unable to write to " + share for _, local, share in WAITING)
    s.equal((report[0]["text"], report[0]["icon"]), (want, "warning"), "the send while the share fails")
share_log_before = read(Q + "LOGS\\0701004SLog.csv")
local_log = read(C + "0701004SLog.csv")
s.expect(local_log is not None and share_log_before != local_log, "the share kept its older log")

# The next start shows the station's log from the program folder: the share still holds the
# log the local save was made over (VONT.cfg names station 5, which has none: its previous one).
_, ev = s.run_again("restart.vrs")
d = [e for e in ev if e["event"] == "dump"][-1]
s.equal((box(d, "Text1(0)"), box(d, "Combo1(6)")), ("004", "Blue"), "the start shows the local log")
s.equal(d["state"]["SlogFile"], C + "0701004SLog.csv", "SlogFile")
s.equal([e["text"] for e in ev if e["event"] == "msg"], [], "no question at the start")
s.equal(menu(d), (CAPTION + " (9)", True), "the start counts the waiting files")

# Another workstation saves station 4 on the share: its log is the newer one now.
newer = share_log_before.replace(b",Red,", b",Green,", 1)
with open(host(Q + "LOGS\\0701004SLog.csv"), "wb") as f:
    f.write(newer)
_, ev = s.run_again("restart.vrs")
d = [e for e in ev if e["event"] == "dump"][-1]
s.equal((box(d, "Text1(0)"), box(d, "Combo1(6)")), ("004", "Green"), "a newer log on the share is shown")

# The share is back: everything goes home in one message, and the list is empty.
_, ev = s.run_again("send.vrs")
d = [e for e in ev if e["event"] == "dump"][-1]
s.equal(menu(d), (CAPTION, False), "after sending with the share back")
s.expect(not os.path.exists(s.host("c", "vont", "LocalSaves.txt")), "no list left")
sent = []
for kind, local, share in WAITING:
    if kind == "append":
        sent.append(local + " added to the end of " + share)
    elif local == C + "0701004SLog.csv":
        sent.append(local + " copied to " + share + "; the file there is kept as " + share + "23Dec25_1432.csv")
    else:
        sent.append(local + " copied to " + share)
s.equal([(e["text"], e["icon"]) for e in ev if e["event"] == "msg"],
        [("Sent to the network:" + "".join("\n" + x for x in sent), "information")], "the send with the share back")
s.equal(read(Q + "LOGS\\0701004SLog.csv"), local_log, "the local log is the station's log on the share")
s.equal(read(Q + "LOGS\\0701004SLog.csv23Dec25_1432.csv"), newer, "the log found there is kept")
for kind, local, share in WAITING:
    if kind == "replace":
        s.equal(read(share), read(local), share + " equals the local file")
    else:
        s.expect(read(local) is None, local + " is gone once its lines are on the share")
btl = s.lines("q", "codes", "0701", "csv", "0701BTL.csv")
s.equal(sum(1 for l in btl if l.startswith("Order_Occ,")), 1, "one header line in BTL.csv")
s.equal(btl[1][:4], "003,", "BTL.csv keeps its earlier lines")
s.equal([l[:7] for l in btl[2:]], ["004,185"] * 12, "BTL.csv: then station 4's twelve bottles")
sta = s.lines("q", "codes", "0701", "stacst", "stacst")
s.equal(len(sta), 5, "stacst: its title line, station 3's two lines and station 4's two")
s.equal([l[:10] for l in sta[1:]], ["   00   03", "   00   03", "   00   04", "   00   04"], "stacst lines")
s.done()

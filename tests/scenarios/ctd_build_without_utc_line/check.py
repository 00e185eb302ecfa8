import scenario
from scenario import window

s = scenario.Scenario()
cfg = s.read_bytes("c", "vont", "VONT.cfg").split(b"\r\n")
TOO_MANY = "Too many fields for routine... Max allowed for this is  5"


def run(station, script="station.vrs"):
    return s.run_station(cfg, station, script)


def box(d, c):
    return window(d)["controls"][c]["text"]


# Station 20: the upload time 16:59:40 local gives the UTC time 01:00:40 of the next day; the
# navigation line of six fields is cut after five, with the message, and its five fields serve.
d = s.last_dump()
msgs = [e for e in s.of("msg")]
s.expect(len(msgs) >= 1 and all(m["text"] == TOO_MANY for m in msgs), "020 too-many-fields message only")
s.equal(d["state"]["CastTimeUtc"], "06-Jul-2007 01:00:40", "020 UTC from the upload time")
s.equal((box(d, "Text1(5)"), box(d, "Text1(6)"), box(d, "Text1(7)")), ("07:20:10", "32.83538", "-117.34093"),
        "020 the five navigation fields kept")

ev, d = run("021")
if d:
    s.equal(d["state"]["CastTimeUtc"], "06-Jul-2007 00:20:29", "021 UTC from the upload time")
    s.equal([e for e in ev if e["event"] == "msg"], [], "021 no message")

# Station 22: a cast log whose header row has two leading and two trailing blanks, and a depth
# field with blanks around it.
ev, d = run("022")
if d:
    row0 = d["state"]["CtdLogTable"][0]
    s.equal((row0[0], row0[11], row0[12]), ("0", "ROS", ""), "022 header row split and stripped")
    s.equal(d["state"]["CtdLogTable"][1][4], "300.000", "022 blanks around a field dropped")
    s.equal(window(d)["grid"]["text"][1][2], "300.0", "022 depth cell")

# A manual log on 5 January at 09:03:07 numbers its event 005.090307.
ev, d = run("014", "createlog.vrs")
if d:
    s.equal(box(d, "Text1(9)"), "005.090307", "event number of the manual log")
    s.equal((box(d, "Text1(4)"), box(d, "Text1(5)")), ("05-Jan-2007", "09:03:07"), "manual log date and time")
# With the cruise's at-depth file there, the navigation file of station 20 is not read.
import os
os.makedirs(s.host("q", "codes", "0701", "events"), exist_ok=True)
with open(s.host("q", "codes", "0701", "events", "0701CTDATDEPTH.csv"), "wb") as f:
    f.write(b"0701,187.150000,93.3,26.7,RR,1,05-Jul-2007,07:20:10,32.83538,-117.34093,CTD,CTD AT DEPTH,,,05-Jul-2007\r\n")
os.remove(s.host("q", "codes", "0701", "LOGS", "0701020.Log"))
ev, d = run("020")
if d:
    s.equal([e["text"] for e in ev if e["event"] == "msg"], [], "020 again: the navigation file is not read")
    s.equal(s.lines("q", "codes", "0701", "LOGS", "0701020.Log")[0].split(",")[6:10], ["", "", "", "-"],
            "020 again: no navigation time or position in the event line")
s.done()

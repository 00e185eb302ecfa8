import scenario
from scenario import box

s = scenario.Scenario()
d = s.last_dump()
# Each answer is the one whose key names it: the later answers that merely hold the word
# change nothing.
s.equal((box(d, "Combo1(0)"), box(d, "Combo1(1)")), ("93.3", "26.7"), "line and station boxes")
s.equal(box(d, "Combo1(2)"), "ROS", "cast type box")
log = s.lines("q", "codes", "0701", "LOGS", "0701030.Log")
s.equal(log[1].split(",")[7:12], ["0701 RR", "93.3 26.7", "1", "JD", "ROS"], "cast log header row: cruise to cast type")
s.equal(log[0].split(",")[2:4], ["93.3", "26.7"], "cast log event line: survey line and station")
stacst = s.lines("q", "codes", "0701", "stacst", "stacst")
s.expect(len(stacst) == 3 and all(r.endswith("93.3  26.7") for r in stacst[1:]), "station-cast summary records end with the line and station: %r" % stacst)
s.done()

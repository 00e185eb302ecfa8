import json
import scenario

s = scenario.Scenario()
want = ("The header file Q:\\CODES\\0701\\CTD\\0701031.HDR has a latitude out of range (95 50.12 N); "
        "it was left out.")
msgs = s.of("msg")
s.equal([m["text"] for m in msgs], [want], "one message naming the file and the fault")
s.equal([(m["title"], m["icon"]) for m in msgs], [("VONT", "warning")], "in the program's style")
d = s.last_dump()
s.expect("95 50" not in json.dumps(d), "the latitude reaches no window and no state")
log = s.lines("q", "codes", "0701", "LOGS", "0701031.Log")
s.equal(log[1].split(",")[2], "", "the cast log has no start latitude")
s.expect(all("95 50" not in line for line in log), "nor anywhere else in the cast log")
s.done()

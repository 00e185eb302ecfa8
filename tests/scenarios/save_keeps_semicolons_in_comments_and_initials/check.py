from scenario import Scenario, grid

s = Scenario()
loaded, edited, reloaded = s.dumps()
s.equal(grid(loaded)["text"][3][17], " LEAKY;PRODO", "loaded comment holding ; has one blank in front")
s.equal(grid(loaded)["text"][25][6], " AB;CD", "loaded initials holding ; have one blank in front")
s.equal(grid(edited)["text"][5][17], ";GOOD", "comment keyed with a leading ;")

lines = s.lines("q", "codes", "0701", "logs", "0701004SLog.csv", crlf=True)
s.equal(len(lines), 27, "sample log lines")
rows = [line.split(",") for line in lines]
s.equal(rows[4][17], "LEAKY;PRODO", "the comment's blank is trimmed at the save")
s.equal(rows[6][17], "GOOD", "a leading ; of a comment is dropped at the save")
s.equal(rows[26][6], " AB;CD", "initials saved as shown")

g = grid(reloaded)["text"]
s.equal((g[3][17], g[5][17], g[25][6]), (" LEAKY;PRODO", "GOOD", " AB;CD"), "loaded back: exactly one blank")
questions = [m["title"] for m in s.of("msg") if m["buttons"] != "OK"]
s.equal(questions[:2], ["Save Data?", "File Exists! Overwrite?"], "save questions")
s.done()

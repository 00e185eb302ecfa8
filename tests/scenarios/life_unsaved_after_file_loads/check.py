from scenario import Scenario, grid

s = Scenario()
backup, reloaded, insurance, recovered = s.dumps()
s.equal(backup["state"]["LogSaved"], 0, "a cast laid out from a backup log is not saved")
s.equal([grid(reloaded)["text"][r][6] for r in (1, 2, 3)], ["5.5", "6.5", ""], "the saved log")
s.equal(reloaded["state"]["LogSaved"], -1, "a saved log loaded")
s.equal([grid(insurance)["text"][r][6] for r in (1, 2, 3)], ["5.5", "6.5", "7.5"], "the insurance copy")
s.equal(insurance["state"]["LogSaved"], 0, "entries of the insurance copy are not saved yet")
s.equal([grid(recovered)["text"][r][6] for r in (1, 2, 3)], ["5.5", "6.5", "7.5"], "F3")
s.equal(recovered["state"]["LogSaved"], 0, "entries brought back by F3 are not saved yet")
s.equal([m["title"] for m in s.of("msg") if m["title"] == "Save Data?"], ["Save Data?"] * 3, "F2 asks each time")
s.done()

from scenario import Scenario

s = Scenario()
s.equal(s.last_dump()["state"]["StudyEdited"], -1, "the paste counts as an edit")
s.equal(s.messages(), ["New cruise number entered, setup for a new cruise? Y/N"], "the new-cruise question")
s.done()

from scenario import Scenario, station_shown

s = Scenario()
asked = "Do you want to save the SampleLog & base files?"
q = [m for m in s.messages() if m in (asked, "Quit? Y/N", "Save this log before changing? Y/N/Cancel")]
s.equal(q, [asked, asked, "Save this log before changing? Y/N/Cancel", "Quit? Y/N", asked],
        "the Save button, NEXT and Exit each asked to save the temperature keyed after the save")
save, saved, nxt, back = s.dumps()
s.equal((saved["state"]["LogSaved"], back["state"]["LogSaved"], station_shown(back)), (-1, -1, "STA004"),
        "saved before each later edit: the form save, and station 4's saved log after Back")
s.equal((station_shown(save), save["state"]["LogSaved"]), ("STA004", 0), "the Save button: No, still unsaved")
s.equal(nxt["state"]["OrderOccStr"], "005", "NEXT moved on after its No")
s.done()

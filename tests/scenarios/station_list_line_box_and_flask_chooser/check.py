from scenario import Scenario

s = Scenario()
windows = [(e["name"], e["visible"]) for e in s.of("window")]
s.expect(("frmStaList", True) in windows and ("frmStaList", False) in windows, f"station list shown and hidden: {windows}")
s.expect(("frmChangeCols", True) in windows and ("frmChangeCols", False) in windows, f"chooser shown and hidden: {windows}")
s.equal(s.messages(), [], "messages")

first, chooser, last = s.dumps()
lst = first["windows"]["frmStaList"]
s.equal(lst["visible"], False, "station list loaded hidden at start")
s.equal(lst["caption"], "Vastrin Station List (Reference Only - Order May Change)", "list caption")
g = lst["grid"]["text"]
s.equal(g[0], ["Order", "Line", "Sta", "DLat", "DLon", "StaType", "BotD"], "list titles")
s.equal(g[1], ["01", "90.0", "53.0", "33.4", "121.8", "SHELF", "420"], "list row 1")
s.equal(g[2], ["02", "90.0", "60.0", "33.1", "122.2", "SLOPE", "3900"], "a line starting with a blank keeps its end")
s.equal(g[3][1], "93.3", "a short line takes no entry number")
s.equal(g[5], ["05", "", "", "", "", "", ""], "order number only after the last entry")
s.equal(len(g), 115, "list rows")
s.equal(first["state"]["StationTable"][4][:6], ["93.3", "40.0", "32.8", "117.5", "SLOPE", "900"], "StationTable entry 4")

main = chooser["windows"]["frmSampForm"]
s.equal(main["controls"]["Combo1(1)"]["items"], ["30.0", "40.0", "60.0"], "stations of line 93.3")
s.equal(main["controls"]["Combo1(1)"]["text"], "30.0", "Sta box after a line outside the folder")
s.equal(main["caption"], "Vastrin 0701: Sta ..\\..\\q\\codes  30.0 Sample Log", "caption")
ch = chooser["windows"]["frmChangeCols"]
s.equal(ch["caption"], "Select first flask", "chooser caption")
s.equal(ch["controls"]["Option1(3)"]["caption"], "504", "option 3 is flask 4")
s.equal(ch["controls"]["Frame1(0)"]["visible"], False, "check-box frame hidden")
s.equal(chooser["state"]["FlaskList"][1:3], ["501", "502"], "FlaskList of case 05")
s.equal(last["state"]["FlaskList"][1:3], ["201", "202"], "FlaskList of case 02")
s.done()

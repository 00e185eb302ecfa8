from scenario import Scenario, window

s = Scenario()
d = s.dumps()
s.equal(len(d), 3, "dumps")

# Print events in order: the four menu prints and shortcuts failing, the first save's print
# failing, then (printer working) landscape, portrait, landscape and the second save's portrait.
# F9 prints nothing, with or without a printer.
s.equal([(p["orientation"], p["ok"]) for p in s.of("print")],
        [("portrait", False), ("landscape", False), ("portrait", False), ("landscape", False),
         ("portrait", False),
         ("landscape", True), ("portrait", True), ("landscape", True), ("portrait", True)], "prints")
problems = [m for m in s.of("msg") if m["title"] == "Print Error"]
s.equal([(m["text"], m["icon"], m["buttons"]) for m in problems],
        [("A printer problem exists", "warning", "OK")] * 4, "one message for each failed menu print, none for the save")
# The message comes right after its print, never after the save's.
order = [e["event"] if e["event"] != "msg" else e["title"] for e in s.events if e["event"] in ("print", "msg")]
s.equal(order[:8], ["print", "Print Error"] * 4, "each failed print reported at once")

menus = window(d[0])["menus"]
s.equal((menus["mnuPrint"]["caption"], menus["mnuPrint"]["checked"]), ("&Print Portrait", True), "mnuPrint")
s.equal((menus["mnuLandscape"]["caption"], menus["mnuLandscape"]["checked"]), ("Print &Landscape", False),
        "mnuLandscape")
# The save with the printer failing completes every file.
s.equal(window(d[1])["status"][0], "All files saved/printed...", "status after the save with no printer")
s.equal(window(d[1])["grid"]["text"][25][17], "Sample Logs Saved+Salt File+.Box+Chl File+Form", "every file written")
for parts in [("q", "codes", "0701", "LOGS", "0701001SLog.csv"), ("q", "codes", "0701", "salt", "salt001"),
              ("q", "codes", "0701", "CSV", "0701001.csv"), ("q", "codes", "0701", "Chl", "CHL001")]:
    s.expect(len(s.read_bytes(*parts)) > 0, "/".join(parts) + " written")
s.equal(window(d[2])["status"][0], "All files saved/printed...", "status after the second save")
s.done()

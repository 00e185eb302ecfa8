from scenario import Scenario

s = Scenario()
too_many = "The chl volume list C:\\VONT\\chlfiltvol.txt holds more than 24 volumes; only the first 24 are used."
s.equal(s.messages().count(too_many), 1, "the volume list's message comes once")
s.equal([(w["cells"]["D9"], w["cells"]["D10"]) for w in s.of("worksheet")], [("100", "101")],
        "the worksheet has the volumes of the list")
s.done()

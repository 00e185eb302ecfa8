from scenario import Scenario, grid, box

s = Scenario()
d0, d2 = s.dumps()
s.equal(box(d0, "Text1(0)"), "004", "the last station done is shown")
s.equal(grid(d2)["text"][2][6], "4.7", "the temperature keyed in")
five = s.read_bytes("c", "vont", "0701005SLogI.csv").decode("cp1252").split("\r\n")
s.equal(len(five), 5, "station 5's copy keeps its own lines only")
s.expect(all(not l.startswith("02,") for l in five), "no station 4 row in station 5's copy")
four = s.read_bytes("c", "vont", "0701004SLogI.csv").decode("cp1252").split("\r\n")
s.equal(four[-2].split(",")[:7], ["02", "02", "460.0", "5.00", "33.900", "102", "4.7"], "row 2 in station 4's copy")
s.done()

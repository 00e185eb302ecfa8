"""Writes the saved logs of this scenario: station 011 is clean, each of 012 to 019, 021 and
022 holds one fault (019's DIC number is in the saved log of 020) (python3 make_logs.py, from this folder)."""
import os

HEADER = "{st},186.150410,Vastrin 0701,New Horizon,I,04-Jul-2007,15:24:10,32.94,-117.34,90.0,53.0,ROS,2,1,3,Red,44,C,,A,B,,Sampled,Sampled,1"
TITLES = ("Nisk,Samp,Depth,MrkT,MrkS,Flask,O2 T,Salt,Nuts,Chl,Phyto,Prodo,DIC,Col13,Col14,Col15,Col16,Comments,"
          "Nisk,Depth,HPLC,POM,FCM,Pico,Nan,Micro,Size,Lugols,TOC,Prodo,PARNComments")


def rows():
    """12 bottles: Niskin, Sample, Depth, MrkT, MrkS, Flask, O2 T, Salt, Nuts, then columns 9 to 17."""
    out = []
    for b in range(1, 13):
        n = "%02d" % b
        out.append([n, n, "%.1f" % (480 - 20 * b), "5.00", "33.900", str(100 + b), "%.1f" % (4 + b / 10), n, n]
                   + [""] * 9)
    return out


def write(station, change=None):
    r = rows()
    if change:
        change(r)
    lines = [HEADER.format(st=station), TITLES]
    for row in r:
        lines.append(",".join(row) + "," + ",".join([row[0], row[2]] + [""] * 11))
    for _ in range(12):
        lines.append("," * 30)
    lines.append(",Init.,,,,,,,,,,,,,,,,Sample Logs Saved,,Init.,,,,,,,,,,,Sample Log Saved")
    with open(os.path.join("cruise", "q", "codes", "0701", "LOGS", "0701%sSLog.csv" % station), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))


def cell(r, row, col, value):
    r[row - 1][col] = value


write("011")
write("012", lambda r: cell(r, 9, 5, "105"))
write("013", lambda r: cell(r, 7, 6, ""))
write("014", lambda r: cell(r, 8, 8, "05"))
write("015", lambda r: (cell(r, 6, 7, "07"), cell(r, 7, 7, "06")))
write("016", lambda r: cell(r, 4, 17, "MISTRIP"))
write("017", lambda r: (cell(r, 2, 12, "231"), cell(r, 10, 12, "230/231")))
write("018", lambda r: cell(r, 6, 0, ""))
write("019", lambda r: cell(r, 3, 12, "240"))
write("021", lambda r: cell(r, 8, 5, ""))
write("022", lambda r: cell(r, 9, 17, "SKIP"))
# Not visited: the saved log of another station that holds 019's DIC number.
write("020", lambda r: cell(r, 5, 12, "240"))

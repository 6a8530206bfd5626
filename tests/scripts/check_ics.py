#!/usr/bin/env python3
"""Reads the calendar that `zorvath-cli almanac --find ... --ics FILE` writes
with a real iCalendar parser (python3-icalendar) and checks it against the
days the command prints: one all-day event a found day, summary 宜<activity>,
the day's overview line as description, a UID that stays the same for the
same day and activity and differs between activities.  A calendar written
to a device is written into it and leaves the device in place.

  tests/scripts/check_ics.py ZORVATH_CLI

Exits 1 and names each fault.
"""
import datetime
import os
import stat
import subprocess
import sys
import tempfile

try:
    import icalendar
except ImportError:
    print("python3-icalendar is not installed (./dev installs it)")
    sys.exit(1)

faults = []


def fault(text):
    faults.append(text)
    print("FAULT:", text)


def find(cli, activity, first, last, ics):
    run = subprocess.run([cli, "almanac", "--find", activity, first, last, "--ics", ics],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=dict(os.environ, LC_ALL="C.UTF-8"))
    if run.returncode != 0:
        fault("%s %s-%s: exit %d: %s" % (activity, first, last, run.returncode, run.stderr.decode("utf-8", "replace")))
        return [], None
    lines = [l.split("\t") for l in run.stdout.decode("utf-8").splitlines()]
    with open(ics, "rb") as f:
        raw = f.read()
    if b"\r\n" not in raw or any(len(l) > 75 for l in raw.split(b"\r\n")):
        fault("%s: lines not ended in CRLF or longer than 75 octets" % activity)
    return lines, icalendar.Calendar.from_ical(raw)


def events(cal):
    return [c for c in cal.walk() if c.name == "VEVENT"]


def main():
    cli = sys.argv[1]
    work = tempfile.mkdtemp()
    ics = os.path.join(work, "嫁娶.ics")
    lines, cal = find(cli, "嫁娶", "2024-1-1", "2024-3-31", ics)
    if cal is None:
        return 1
    found = events(cal)
    if not lines or len(found) != len(lines):
        fault("%d days printed, %d events" % (len(lines), len(found)))
    uids = {}
    for line, ev in zip(lines, found):
        day = datetime.date.fromisoformat(line[0])
        start, end = ev.decoded("DTSTART"), ev.decoded("DTEND")
        if isinstance(start, datetime.datetime) or start != day or end != day + datetime.timedelta(days=1):
            fault("%s: not an all-day event of its day (%r, %r)" % (line[0], start, end))
        if str(ev["SUMMARY"]) != "宜嫁娶":
            fault("%s: summary %r" % (line[0], str(ev["SUMMARY"])))
        description = str(ev["DESCRIPTION"])
        if not description.startswith(line[0] + "  农历") or not description.endswith(line[1]):
            fault("%s: description %r" % (line[0], description))
        if "DTSTAMP" not in ev:
            fault("%s: no DTSTAMP" % line[0])
        uids[line[0]] = str(ev["UID"])
    if len(set(uids.values())) != len(uids):
        fault("UIDs repeat")

    # The same search again gives the same UIDs; another activity others.
    _, again = find(cli, "嫁娶", "2024-2-1", "2024-2-29", os.path.join(work, "again.ics"))
    for ev in events(again or icalendar.Calendar()):
        day = ev.decoded("DTSTART").isoformat()
        if uids.get(day) != str(ev["UID"]):
            fault("%s: UID changed between runs" % day)
    _, other = find(cli, "祭祀", "2024-1-1", "2024-3-31", os.path.join(work, "other.ics"))
    if other is not None and set(str(e["UID"]) for e in events(other)) & set(uids.values()):
        fault("祭祀 and 嫁娶 share a UID")

    # A device takes the calendar as it is and stays a device.
    if os.path.exists("/dev/full"):
        run = subprocess.run([cli, "almanac", "--find", "嫁娶", "2024-1-1", "2024-1-31", "--ics", "/dev/full"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if run.returncode != 1:
            fault("--ics /dev/full: exit %d" % run.returncode)
        if not stat.S_ISCHR(os.stat("/dev/full").st_mode):
            fault("/dev/full is no longer a device")
    print("%d passed, %d failed" % (1 if not faults else 0, 1 if faults else 0))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

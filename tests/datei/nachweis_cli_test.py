#!/usr/bin/env python3
"""strangwerk --nachweis without any display.

Each example task's file prints the 24 lines the shared expected texts hold
(tests/support/aufgaben_erwartet.json), a file with its own Nachweis inputs
prints theirs and still gives the same --bericht; every failure kind prints
its message on standard error, nothing on standard output, exit status 1.

Usage: nachweis_cli_test.py PROGRAM AUFGABEN_ERWARTET EXPECTED_JSON FILES_DIR WORKDIR
"""
import json
import os
import pathlib
import shutil
import subprocess
import sys

program, writer, expected_json, files, work = sys.argv[1:6]
files, work = pathlib.Path(files), pathlib.Path(work)
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
failures = []

# No display at all: a window would abort here.
env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
env["QT_QPA_PLATFORM"] = "xcb"


def run(*args):
    done = subprocess.run([program, *args], capture_output=True, env=env, timeout=60)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def with_nachweis(name, nachweis, base="aufgabe_1.strang"):
    data = json.loads((files / base).read_text(encoding="utf-8"))
    data["nachweis"] = nachweis
    path = work / name
    path.write_text(json.dumps(data, ensure_ascii=False, indent=4) + "\n", encoding="utf-8")
    return str(path)


# Every example task, through a file as "Öffnen…" reads it.
subprocess.run([writer, "--dateien", str(work)], check=True)
tasks = json.loads(pathlib.Path(expected_json).read_text(encoding="utf-8"))["aufgaben"]
for task in tasks:
    status, out, err = run("--nachweis", str(work / (task["button"] + ".strang")))
    expected = "".join("\t".join(line) + "\n" for line in task["nachweis"])
    if (status, out, err) != (0, expected, ""):
        failures.append(f"{task['caption']}: exit {status}, stderr {err!r}, stdout\n{out}")

# The file's own Nachweis inputs: a known Zv checks the disconnection; the
# report stays that of the file without them.
own = with_nachweis("eigene.strang", {"zv": "0,3", "schutzorgan": 1, "leitertemperatur": 0})
status, out, err = run("--nachweis", own)
values = dict((line.split("\t")[0], line.split("\t")[1]) for line in out.splitlines())
if status != 0 or err or len(out.splitlines()) != 24 or values.get("Abschaltbedingung") != "ja" \
        or values.get("Ia") != "100":
    failures.append(f"own inputs: exit {status}, stderr {err!r}, stdout\n{out}")
status, out, err = run("--bericht", own)
if (status, out, err) != (0, (files / "aufgabe_1.bericht").read_text(encoding="utf-8"), ""):
    failures.append(f"own inputs: --bericht differs (exit {status})")

# Each failure kind: (name, arguments, the message or a part of it, whole line?)
bad_cases = [
    ("missing file", ["--nachweis", str(work / "fehlt.strang")], "lässt sich nicht öffnen", False),
    ("newer version", ["--nachweis", str(files / "neuere_version.strang")],
     "lässt sich nicht öffnen. Die Datei hat die Formatversion 2;", False),
    ("bad field", ["--nachweis", with_nachweis("feld.strang", {"anordnung": 7})],
     "Das Feld „nachweis.anordnung“ muss zwischen 0 und 4 liegen, nicht 7.", False),
    ("failing calculation", ["--nachweis", str(files / "ueberlauf.strang")],
     "Überlauf bei Fließkommaoperation.", True),
    ("bad text", ["--nachweis", with_nachweis("text.strang", {"zv": "0.35"})],
     "Zv: '0.35' ist kein gültiger Fließkommawert.", True),
    ("bad Anordnung", ["--nachweis", with_nachweis("anordnung.strang", {"anordnung": 1})],
     "Die Anordnung „Einlagig auf Wand oder Boden“ gilt nur für die Verlegearten C und E.", True),
    ("arithmetic error", ["--nachweis", with_nachweis("ueberlauf_ia.strang", {"ia": "1e-4931"})],
     "Überlauf bei Fließkommaoperation.", True),
    ("with --bericht", ["--nachweis", own, "--bericht", own],
     "--nachweis und --bericht lassen sich nicht zusammen angeben.", True),
    ("twice", ["--nachweis", own, "--nachweis", own], "--nachweis darf nur einmal angegeben werden.", True),
    ("more files", ["--nachweis", own, own],
     "--nachweis nimmt genau eine Datei; weitere Argumente sind nicht erlaubt.", True),
    ("with --uebung", ["--uebung", "einstieg:3", "--nachweis", own],
     "--uebung und --nachweis lassen sich nicht zusammen angeben.", True),
    ("no file", ["--nachweis"], "--nachweis", False),
]
for name, args, message, whole in bad_cases:
    status, out, err = run(*args)
    found = err == message + "\n" if whole else message in err
    if status != 1 or out or not found:
        failures.append(f"{name}: exit {status}, stdout {out!r}, stderr {err!r}")

for failure in failures:
    print("FAIL:", failure)
if failures:
    sys.exit(1)
print(f"nachweis: {len(tasks)} example tasks, own inputs and {len(bad_cases)} failures as expected")

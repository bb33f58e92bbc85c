#!/usr/bin/python3
"""The installed program as a user meets it: opened by its desktop file's command, in a desktop
language of the user's choosing, and driven through the accessibility tree (AT-SPI), as a screen
reader would. Each check starts the program afresh.

  first_start.py PROGRAM SCREENSHOT_DIR
The display and the session bus come from the caller (tools/stages/test-installed.sh).
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM, SHOTS = sys.argv[1], sys.argv[2]

# What the window tells a screen reader: each change of its accessible description, as AT-SPI
# passes it on (the Qt here has no announcement event of its own).
told = []


def on_description(event):
    if event.source is not None and event.source.getRoleName() == "frame":
        told.append(event.source.description)


pyatspi.Registry.registerEventListener(on_description,
                                       "object:property-change:accessible-description")


def take_events():
    while GLib.MainContext.default().iteration(False):
        pass  # the events that have come meanwhile


def wait_for(what, predicate, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        take_events()
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def by_name(app, role, name):
    for node in descendants(app):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def text(node):
    return node.queryText().getText(0, -1)


def press(button):
    actions = button.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) in ("Press", "press", "click"):
            actions.doAction(i)
            return
    raise AssertionError("no press action on " + button.name)


def sensitive(node):
    return node.getState().contains(pyatspi.STATE_SENSITIVE)


def error_box(app):
    for node in descendants(app):
        if node.getRoleName() in ("alert", "dialog"):
            return node
    return None


def screenshot(name):
    os.makedirs(SHOTS, exist_ok=True)
    path = os.path.join(SHOTS, name)
    subprocess.run(["import", "-window", "root", path], check=True)
    print("  screenshot", path)


def opened(env_changes):
    env = dict(os.environ)
    for key in ("LC_ALL", "LC_NUMERIC", "LANG", "LANGUAGE"):
        env.pop(key, None)
    env.update(env_changes)
    process = subprocess.Popen([PROGRAM], env=env)
    app = wait_for("the program on the accessibility bus", lambda: application(process.pid))
    wait_for("its window", lambda: by_name(app, "push button", "Start"))
    return process, app


def first_start_runs_the_design_run(lang):
    process, app = opened({"LANG": lang})
    try:
        start = by_name(app, "push button", "Start")
        x1 = by_name(app, "text", "Position X1")
        x2 = by_name(app, "text", "Position X2")
        del told[:]
        press(start)
        time.sleep(0.12)
        screenshot("desktop-first-start-%s.png" % lang.split(".")[0])
        # The design run ends on its 98th tick: Start greyed, the balls out of view.
        wait_for("the end of the run", lambda: not sensitive(start))
        assert error_box(app) is None, "an error box opened"
        assert (text(x1), text(x2)) == ("-1,04", "9,46000000000002"), (text(x1), text(x2))
        expected = ["Simulation lancée.", "Choc : V1 = -0,06 m/s, V2 = 0,07 m/s.",
                    "Simulation terminée : X1 = -1,04 m, X2 = 9,46000000000002 m."]
        wait_for("the announcements", lambda: len(told) >= len(expected), seconds=3)
        assert told == expected, told
        print("LANG=%s: the first Start ran the design run to X1 %s, X2 %s, told %s"
              % (lang, text(x1), text(x2), told))
    finally:
        process.terminate()
        process.wait()


def numeric_locale_still_decides():
    process, app = opened({"LANG": "fr_FR.UTF-8", "LC_NUMERIC": "en_US.UTF-8"})
    try:
        press(by_name(app, "push button", "Start"))
        box = wait_for("the error box", lambda: error_box(app))
        shown = [n.name for n in descendants(box)] + [box.name]
        expected = "'0,1' is not a valid floating point value."
        assert any(expected in s for s in shown), shown
        print("LC_NUMERIC=en_US.UTF-8: the first Start showed", expected)
    finally:
        process.kill()
        process.wait()


def touching_balls_are_told_one_impact_and_each_reset():
    process, app = opened({"LANG": "C.UTF-8"})
    try:
        # Ball 1 right of ball 2: they touch on every tick until both leave the view.
        by_name(app, "text", "Position X1").queryEditableText().setTextContents("6")
        by_name(app, "text", "Position X2").queryEditableText().setTextContents("2")
        start, reset = by_name(app, "push button", "Start"), by_name(app, "push button", "Reset")
        x1, x2 = by_name(app, "text", "Position X1"), by_name(app, "text", "Position X2")
        del told[:]
        press(start)
        wait_for("the end of the run", lambda: not sensitive(start))
        end = "Simulation terminée : X1 = %s m, X2 = %s m." % (text(x1), text(x2))
        wait_for("the end told", lambda: told and told[-1] == end, seconds=3)
        # The events carry no text and the first two come one tick apart, so the texts read may
        # be the later one: three events are the start, one impact and the end.
        time.sleep(0.3)  # any late event is in by then
        take_events()
        assert len(told) == 3 and told[-1] == end, told
        # Reset is told, and told again when pressed again (Qt tells each setting, the same
        # text too). A press is an animated click: the second waits for the first to be told.
        press(reset)
        wait_for("Reset told", lambda: told[3:] == ["Simulation réinitialisée."], seconds=3)
        press(reset)
        wait_for("Reset told again", lambda: len(told) == 5, seconds=3)
        assert told[3:] == ["Simulation réinitialisée."] * 2, told
        print("touching balls: told the start, one impact and %r; Reset told twice" % end)
    finally:
        process.terminate()
        process.wait()


def each_box_is_heard_from_itself_not_told_again():
    process, app = opened({"LANG": "en_US.UTF-8"})
    try:
        by_name(app, "text", "Vitesse V1").queryEditableText().setTextContents("1E17")
        del told[:]
        press(by_name(app, "push button", "Start"))
        invalid = "Invalid floating point operation."
        # The impact on the first tick, then three boxes of one text, each answered with OK. A
        # reader hears each as an alert named by the caption, its text a label in it.
        for _ in range(3):
            box = wait_for("an error box", lambda: error_box(app))
            assert box.getRoleName() == "alert", box.getRoleName()
            shown = [(n.getRoleName(), n.name) for n in descendants(box)]
            assert ("label", invalid) in shown, shown
            ok = next(n for n in descendants(box) if n.getRoleName() == "push button")
            press(ok)
            wait_for("the box closed", lambda: error_box(app) is None or error_box(app) != box,
                     seconds=3)
        time.sleep(0.3)  # any late event is in by then
        take_events()
        # The start and the impact only: the window's description never tells a box.
        assert len(told) == 2 and invalid not in told, told
        print("three boxes, each an alert with its text, none told again:", told)
    finally:
        process.kill()
        process.wait()


first_start_runs_the_design_run("C.UTF-8")
first_start_runs_the_design_run("en_US.UTF-8")
numeric_locale_still_decides()
touching_balls_are_told_one_impact_and_each_reset()
each_box_is_heard_from_itself_not_told_again()
print("5 passed, 0 failed")

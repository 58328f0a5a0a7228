#!/usr/bin/env python3
"""The installed program as a screen reader sees it: started on a virtual display with the
accessibility bus (tests/program/atspi_session.sh), its tree walked through AT-SPI with pyatspi.
Each page's sliders are named after their readings, uniquely, and say what their value labels
show; every value label says its caption; a key on a slider changes its value text and raises
the events a screen reader follows; a refused typed reading is announced; the chart's plot is
described by its legend.

    atspi_session.sh run_installed.sh BUILD python3 accessibility_test.py (PLENOVA_EXECUTABLE)
"""
import os
import subprocess
import sys
import time
import unittest

import pyatspi
import warnings

from gi.repository import GLib

# pyatspi asks Atspi for its interfaces by calls that Atspi 2.46 calls deprecated.
warnings.filterwarnings("ignore", category=DeprecationWarning)

EXECUTABLE = None
APPLICATION = "Kelvaro Plenova"
WAIT = 15  # seconds: the bound of every wait; the program answers in well under one

# Each page's sliders, in the reading's own words.
SLIDER_NAMES = [
    {"Mixed air total volume", "Altitude", "Outdoor air share", "Return air dry bulb",
     "Return air wet bulb", "Outdoor air dry bulb", "Outdoor air wet bulb"},
    {"Return air volume", "Altitude", "Return air dry bulb", "Return air wet bulb",
     "Supply air dry bulb", "Supply air wet bulb"},
    {"Return air volume", "Altitude", "Return air dry bulb", "Return air wet bulb",
     "Supply air dry bulb"},
    {"Mean radiant temperature", "Air speed", "Activity", "Clothing"},
]
# Captions every page's value labels begin with (a few of each page).
LABEL_CAPTIONS = [
    {"Mixed air RH", "Return air RH", "Outdoor air dew point", "Mixed air moisture content",
     "Return air share", "Outdoor air share", "Atmospheric pressure"},
    {"Return air RH", "Supply air RH", "Supply air dew point", "Cooling SHF", "Latent duty",
     "Condensate per hour"},
    {"Return air RH", "Supply air density", "Heat added", "Reheat SHF", "Reheat latent duty"},
    {"Room air dry bulb", "Room air RH", "Operative temperature", "PMV", "PPD",
     "ISO 7730 category", "Comfort verdict"},
]


def pump(seconds=0.0):
    """Lets the bus deliver what is waiting (events to our listeners) for up to `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(condition, what):
    end = time.monotonic() + WAIT
    while time.monotonic() < end:
        pump()
        found = condition()
        if found:
            return found
        time.sleep(0.05)
    raise AssertionError("gave up waiting for " + what)


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.name == APPLICATION:
            return app
    return None


def value_of(description):
    """A slider's value text: its description before the range."""
    return description.split(", from ", 1)[0]


class Events:
    """The events of one kind the bus delivers, with the source's texts at delivery."""

    def __init__(self, *kinds):
        self.seen = []
        self.kinds = kinds
        for kind in kinds:
            pyatspi.Registry.registerEventListener(self.record, kind)

    def record(self, event):
        try:
            self.seen.append((event.type, event.source.name, event.source.description))
        except Exception:  # the source may be gone: the event is still seen
            self.seen.append((event.type, None, None))

    def close(self):
        for kind in self.kinds:
            pyatspi.Registry.deregisterEventListener(self.record, kind)


class Accessibility(unittest.TestCase):
    REGION = "en_GB.UTF-8"

    @classmethod
    def setUpClass(cls):
        env = dict(os.environ)
        env["LC_ALL"] = cls.REGION
        env["HOME"] = os.environ.get("HOME", "/tmp")
        # Listening before the program starts: it reads the listeners once at start-up, and a
        # listener registered later would reach it only some time after.
        cls.events = Events("object:property-change:accessible-value",
                            "object:property-change:accessible-description")
        cls.program = subprocess.Popen([EXECUTABLE], env=env)
        cls.app = wait_for(application, "the program on the accessibility bus")
        # The pages: the stack of the tab control holds them in tab order.
        cls.pages = wait_for(cls.find_pages, "the four calculation pages")

    @classmethod
    def tearDownClass(cls):
        cls.events.close()
        cls.program.terminate()
        try:
            cls.program.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            cls.program.kill()

    @classmethod
    def find_pages(cls):
        for node in walk(cls.app):
            if node.getRoleName() == "layered pane":
                pages = list(children(node))
                if len(pages) >= len(SLIDER_NAMES):
                    return pages[:len(SLIDER_NAMES)]
        return None

    def sliders(self, page):
        return [n for n in walk(self.pages[page]) if n.getRoleName() == "scroll bar"]

    def labels(self, page):
        return [n for n in walk(self.pages[page]) if n.getRoleName() == "label"]

    def slider(self, page, name):
        found = [s for s in self.sliders(page) if s.name == name]
        self.assertEqual(len(found), 1, name)
        return found[0]

    def value_label(self, page, slider):
        """The label that shows the slider's value: it is called what the slider is."""
        prefix = slider.name + ", "
        found = [l for l in self.labels(page) if l.name.startswith(prefix)]
        self.assertEqual(len(found), 1, slider.name)
        return found[0].name[len(prefix):]

    def test_slider_names_are_the_readings_and_unique(self):
        for page, expected in enumerate(SLIDER_NAMES):
            names = [s.name for s in self.sliders(page)]
            self.assertEqual(len(names), len(set(names)), names)
            self.assertEqual(set(names), expected)

    def test_slider_value_text_is_its_label(self):
        for page in range(len(SLIDER_NAMES)):
            for slider in self.sliders(page):
                description = slider.description
                self.assertIn(", from ", description, slider.name)
                self.assertEqual(value_of(description), self.value_label(page, slider),
                                 slider.name)
        # The range in words, the first page's return-air dry bulb: -10.0 to 50.0 °C.
        self.assertTrue(self.slider(0, "Return air dry bulb").description.endswith(
            ", from \u221210.0 to 50.0 \u00b0C"))

    def test_value_labels_say_their_captions(self):
        for page, captions in enumerate(LABEL_CAPTIONS):
            named = {l.name.split(", ", 1)[0] for l in self.labels(page) if ", " in l.name}
            self.assertTrue(captions <= named, captions - named)
        rh = [l for l in self.labels(1) if l.name.startswith("Return air RH, ")]
        self.assertEqual(rh[0].description, "press Enter to type a reading")

    def focus(self, node):
        # No window manager runs on the virtual display: a click on a caption (which does
        # nothing) makes the window active, as a user's first click would.
        frame = next(f for f in children(self.app) if f.name == APPLICATION)
        caption = next(l for l in self.labels(0) if l.name == "% Mix")

        def clicked_active():
            if frame.getState().contains(pyatspi.STATE_ACTIVE):
                return True
            # Clicked again until the window, mapped a moment after it joins the bus, takes it.
            box = caption.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2,
                                                "b1c")
            pump(0.2)
            return frame.getState().contains(pyatspi.STATE_ACTIVE)

        wait_for(clicked_active, "the active window")
        node.queryComponent().grabFocus()
        wait_for(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), node.name + " focus")

    def key(self, keysym):
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)

    def test_key_on_slider_changes_value_text_and_raises_events(self):
        slider = self.slider(0, "Outdoor air dry bulb")
        self.focus(slider)
        before = slider.description
        events = self.events
        pump()
        events.seen.clear()
        self.key(0xFF51)  # Left: a tenth of a degree down
        wait_for(lambda: slider.description != before, "the value text to change")
        after = slider.description
        self.assertEqual(value_of(after), self.value_label(0, slider))
        wait_for(lambda: any(kind.endswith("accessible-value") and name == slider.name
                             for kind, name, _ in events.seen), "the value event")
        wait_for(lambda: any(kind.endswith("accessible-description") and
                             description == after for kind, _, description in events.seen),
                 "the description event with the new text")
        self.assertNotEqual(value_of(before), value_of(after))

    def test_refused_reading_is_announced(self):
        slider = self.slider(0, "Return air wet bulb")
        self.focus(slider)
        events = self.events
        pump()
        events.seen.clear()
        self.key(0xFFBF)  # F2: the editor opens
        editor = wait_for(lambda: next(
            (n for n in walk(self.pages[0])
             if n.name == "Return air wet bulb, type a reading" and
             n.getState().contains(pyatspi.STATE_FOCUSED)), None), "the editor")
        # Everything selected at opening: the typed text replaces it.
        self.key(0x39)
        self.key(0x39)
        self.key(0xFF0D)  # Return
        wait_for(lambda: editor.description.startswith("Out of range"),
                 "the refusal as the editor's description")
        wait_for(lambda: any(description == editor.description
                             for _, _, description in events.seen),
                 "the description event")
        self.key(0xFF1B)  # Escape: nothing changed, the slider has the keys again
        wait_for(lambda: slider.getState().contains(pyatspi.STATE_FOCUSED), "the editor closed")
        self.assertEqual(editor.description, "")

    def test_chart_is_described_by_its_legend(self):
        item = wait_for(lambda: next(
            (n for n in walk(self.app)
             if n.getRoleName() == "menu item" and n.name == "Psychrometric Chart"), None),
            "the chart's menu item")
        item.queryAction().doAction(0)
        plot = wait_for(lambda: next(
            (n for app in [application()] for n in walk(app)
             if n.name == "Psychrometric chart" and n.description), None), "the chart's plot")
        description = plot.description
        self.assertTrue(description.startswith("Mixing: "), description)
        self.assertIn(". Cooling: ", description)
        self.assertIn(". Heating: ", description)
        # The points with the figures the pages show.
        mixing_db = self.value_label(0, self.slider(0, "Return air dry bulb"))
        cooling_sa = self.value_label(1, self.slider(1, "Supply air dry bulb"))
        self.assertIn(mixing_db, description.split(". Cooling: ")[0])
        self.assertIn(cooling_sa, description.split(". Cooling: ")[1].split(". Heating: ")[0])
        self.assertIn("ADP ", description)
        # Closed again: it stands over the main window, which the other tests click.
        chart = next(f for f in children(application()) if f.name == "Psychrometric Chart")
        close = next(n for n in walk(chart)
                     if n.getRoleName() == "push button" and n.name == "Close")
        close.queryAction().doAction(0)
        wait_for(lambda: not any(f.name == "Psychrometric Chart"
                                 for f in children(application())), "the chart to close")


class CommaRegion(unittest.TestCase):
    """Under a region that writes a decimal comma the value and the range are said with it."""

    @classmethod
    def setUpClass(cls):
        Accessibility.REGION = "de_DE.UTF-8"
        Accessibility.setUpClass()
        cls.started = Accessibility

    @classmethod
    def tearDownClass(cls):
        cls.started.tearDownClass()
        Accessibility.REGION = "en_GB.UTF-8"

    def test_value_and_range_with_the_comma(self):
        sliders = [n for n in walk(self.started.pages[0]) if n.getRoleName() == "scroll bar"]
        dry_bulb = next(s for s in sliders if s.name == "Return air dry bulb")
        self.assertEqual(dry_bulb.description, "25,5 \u00b0C, from \u221210,0 to 50,0 \u00b0C")


if __name__ == "__main__":
    EXECUTABLE = sys.argv.pop(1)
    unittest.main(verbosity=2)

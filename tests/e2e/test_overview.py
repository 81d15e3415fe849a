"""The network overview in the real program: scenarios, overlays, zoom and pan, with real input."""

import math
import subprocess
import unittest

from harness import (GO, OVERVIEW_IN_DETAIL, OVERVIEW_REFERENCE_LINE, OVERVIEW_SCENARIOS, OVERVIEW_SHOW_INFO,
                     Session)

SIZES = ((1600, 900), (1920, 1080))
MAP_PICTURE = (4313, 5865)
NORTH, SOUTH, WEST, EAST = 55.0583148, 47.2700983, 5.8663696, 15.0415436
WAGON = (0xBA, 0xDF, 0x47)
STATION = (0xFF, 0xED, 0x00)
# Stations the replay's wagons pass less often than the big nodes, so that one shows its colour.
CITIES = {
    "Hamburg": (10.0072, 53.5529),
    "Berlin": (13.3692, 52.5248),
    "Kassel": (9.4462, 51.3132),
    "Frankfurt": (8.6639, 50.1065),
    "Stuttgart": (9.1823, 48.7844),
    "München": (11.5557, 48.1411),
    "Basel": (7.6106, 47.5652),
}



class Picture:
    """The pixels of a screenshot."""

    def __init__(self, path):
        size = subprocess.run(["identify", "-format", "%w %h", str(path)], capture_output=True,
                              text=True, check=True).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.rgb = subprocess.run(["convert", str(path), "-depth", "8", "rgb:-"],
                                  capture_output=True, check=True).stdout

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])

    def points(self, colour, box=None):
        """The pixels of exactly that colour (the insides of the symbols) within box."""
        left, top, right, bottom = box or (0, 0, self.width, self.height)
        left, top = max(left, 0), max(top, 0)
        right, bottom = min(right, self.width), min(bottom, self.height)
        pattern = bytes(colour)
        found = set()
        for y in range(top, bottom):
            row = 3 * y * self.width
            start, end = row + 3 * left, row + 3 * right
            i = self.rgb.find(pattern, start, end)
            while i >= 0:
                if (i - row) % 3 == 0:
                    found.add(((i - row) // 3, y))
                i = self.rgb.find(pattern, i + 1, end)
        return found

    def near(self, colour, box, tolerance=40):
        """Whether a pixel within box comes within tolerance of the colour in every channel: the
        edge of a symbol, smoothed by the symbol itself, has none of exactly its colour."""
        left, top, right, bottom = box
        return any(all(abs(a - b) <= tolerance for a, b in zip(self.pixel(x, y), colour))
                   for y in range(max(top, 0), min(bottom, self.height))
                   for x in range(max(left, 0), min(right, self.width)))

    def dark(self, box):
        """How many pixels within box are dark enough to be text."""
        left, top, right, bottom = box
        return sum(1 for y in range(top, bottom) for x in range(left, right) if sum(self.pixel(x, y)) < 300)

    def brightness(self, box):
        left, top, right, bottom = box
        values = [sum(self.pixel(x, y)) / 3 for y in range(top, bottom) for x in range(left, right)]
        return sum(values) / len(values)


def mercator(latitude):
    phi = math.radians(latitude)
    return (1 - math.log(math.tan(phi) + 1 / math.cos(phi)) / math.pi) / 2


def map_position(session, longitude, latitude):
    """Where a place lies on the screen at zoom 1: the picture fitted into the window."""
    x0, y0, width, height = session.window_geometry()
    scale = min(width / MAP_PICTURE[0], height / MAP_PICTURE[1])
    painted_width, painted_height = MAP_PICTURE[0] * scale, MAP_PICTURE[1] * scale
    left, top = x0 + (width - painted_width) / 2, y0 + (height - painted_height) / 2
    fx = (longitude - WEST) / (EAST - WEST)
    fy = (mercator(latitude) - mercator(NORTH)) / (mercator(SOUTH) - mercator(NORTH))
    return round(left + fx * painted_width), round(top + fy * painted_height)


def step_aside(session):
    """Before a click where the pointer already is: xdotool's synchronous move waits for a motion,
    so the pointer first leaves by one pixel; and the pause keeps the two clicks from making a
    double click."""
    x, y = subprocess.run(["xdotool", "getmouselocation", "--shell"], env=session.env, capture_output=True,
                          text=True, check=True).stdout.split()[:2]
    session.move(int(x.split("=")[1]) + 1, int(y.split("=")[1]) + 1)
    session.settle(0.6)


class OverviewTest(unittest.TestCase):
    def dimmed(self, session, name):
        # A patch of the page's white background, clear of every panel and of Germany.
        shot = Picture(session.screenshot(name))
        x, y = session.at("top", -300, 12)
        return shot.brightness((x - 10, y - 5, x + 10, y + 5)) < 128

    def assert_dimmed(self, session, name, expected, what=""):
        """An overlay open (or closed), as a busy machine may draw the change late."""
        session.eventually(lambda: self.dimmed(session, name) == expected, 10,
                           f"{name}: page {'dimmed' if expected else 'clear'} {what}")

    def map_box(self, session):
        left, top = session.at("topleft", 300, 0)
        right, bottom = session.at("bottomright", 300, 0)
        return left, top, right, bottom

    def wagons(self, session, name):
        return Picture(session.screenshot(name)).points(WAGON, self.map_box(session))

    def assert_stations_on_their_cities(self, session, name):
        """A station circle at every city; a wagon standing in a station may hide its yellow."""
        shot = Picture(session.screenshot(name))
        reach = round(6 * session.widget_scale)
        yellow = []
        for city, (longitude, latitude) in CITIES.items():
            x, y = map_position(session, longitude, latitude)
            box = (x - reach, y - reach, x + reach + 1, y + reach + 1)
            # Under the wagons standing there, only the ring's smoothed edge may show.
            if shot.near(STATION, box):
                yellow.append(city)
            else:
                self.assertTrue(shot.points(WAGON, box), f"{name}: no station drawn at {city} ({x}, {y})")
        self.assertGreater(len(yellow), len(CITIES) // 2, f"{name}: stations seen only at {yellow}")

    def assert_short_text_clears_the_buttons(self, session, name):
        # The band just above "In Detail", inside the description box.
        left, top = session.at("left", 35, 57)
        right, bottom = session.at("left", 265, 64)
        shot = Picture(session.screenshot(name))
        self.assertEqual(shot.dark((left, top, right, bottom)), 0, f"{name}: text runs into the buttons")

    def assert_moving(self, session, name):
        """At speed 100 a wagon covers a few pixels a second at zoom 1."""
        before = self.wagons(session, name + "-a")
        session.settle(2.0)
        after = self.wagons(session, name + "-b")
        self.assertGreater(len(before), 20, f"{name}: wagons on the map")
        self.assertGreater(len(before ^ after), len(before) // 2, f"{name}: wagons move")

    def test_scenarios_overlays_and_zoom(self):
        for width, height in SIZES:
            with self.subTest(size=f"{width}x{height}"), Session(width, height) as s:
                s.eventually(lambda: self.dimmed(s, "overview-introduction"), 20,
                             "the introduction on the first visit")
                s.click(*s.at(*GO))
                self.assert_dimmed(s, "overview-conventional", False)
                self.assert_stations_on_their_cities(s, "overview-stations")
                self.assert_short_text_clears_the_buttons(s, "overview-conventional-text")
                s.speed_to_fastest("overview")
                self.assert_moving(s, "overview-conventional")

                for scenario in ("single", "double"):
                    s.click(*s.at(*OVERVIEW_SCENARIOS[scenario]))
                    s.settle(1.0)
                    slug = scenario + "-slip-coaching"
                    self.assert_moving(s, "overview-" + slug)
                    self.assert_short_text_clears_the_buttons(s, f"overview-{slug}-text")

                # The scenario buttons stay usable above the details.
                s.click(*s.at(*OVERVIEW_IN_DETAIL))
                self.assert_dimmed(s, "overview-details-double", True)
                s.click(*s.at(*OVERVIEW_SCENARIOS["single"]))
                self.assert_dimmed(s, "overview-details-single", True)
                # A click where "Reference Line" lies closes the details and opens nothing.
                s.click(*s.at(*OVERVIEW_REFERENCE_LINE))
                self.assert_dimmed(s, "overview-details-closed", False)

                step_aside(s)
                s.click(*s.at(*OVERVIEW_REFERENCE_LINE))
                self.assert_dimmed(s, "overview-reference-line", True)
                s.click(*s.at(*OVERVIEW_IN_DETAIL))
                self.assert_dimmed(s, "overview-reference-line-closed", False)

                # Two wheel steps up over Frankfurt: Frankfurt stays under the cursor.
                frankfurt = map_position(s, *CITIES["Frankfurt"])
                s.wheel(*frankfurt, 2)
                s.settle(0.5)
                zoomed = Picture(s.screenshot("overview-zoom-4"))
                reach = round(6 * s.widget_scale)
                fx, fy = frankfurt
                self.assertTrue(zoomed.points(STATION, (fx - reach, fy - reach, fx + reach + 1, fy + reach + 1)))
                step_aside(s)
                s.drag(fx, fy, fx - 300, fy - 200)
                s.settle(1.0)
                panned = Picture(s.screenshot("overview-zoom-4-panned"))
                self.assertFalse(panned.points(STATION, (fx - reach, fy - reach, fx + reach + 1, fy + reach + 1)),
                                 "Frankfurt moved away with the drag")
                step_aside(s)
                s.double_click(fx - 300, fy - 200)
                # On a loaded machine the way back to the whole view may take longer than a moment.
                home = (fx - reach, fy - reach, fx + reach + 1, fy + reach + 1)

                def frankfurt_back():
                    shot = Picture(s.screenshot("overview-zoom-reset"))
                    return shot.near(STATION, home) or shot.points(WAGON, home)

                s.eventually(frankfurt_back, 10, "Frankfurt back at its place")
                self.assert_stations_on_their_cities(s, "overview-zoom-reset")

                s.click(*s.at(*OVERVIEW_SHOW_INFO))
                self.assert_dimmed(s, "overview-show-info", True)
                paused = self.wagons(s, "overview-show-info-a")
                s.settle(1.0)
                self.assertEqual(self.wagons(s, "overview-show-info-b"), paused, "paused behind the introduction")
                s.click(*s.at(*GO))
                self.assert_dimmed(s, "overview-resumed", False)

                s.open_scenario("Brake Curves")
                s.return_to_map()
                self.assert_dimmed(s, "overview-returned", False, "no introduction on the second visit")
                s.speed_to_fastest("overview")
                self.assert_moving(s, "overview-returned")


if __name__ == "__main__":
    unittest.main()

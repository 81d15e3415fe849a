#!/usr/bin/env python3
"""Records the overview's three position logs from a simulation of its network.

Reads resources/data/overview/network.json and writes log_pos_base.json, log_pos_single.json and
log_pos_double.json (into resources/data/overview/ unless --output names another folder). The
model is described in README.md beside this file. Deterministic: no randomness, no clock, integer
time steps, so that every run writes the same bytes.
"""

import argparse
import bisect
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
NETWORK = os.path.join(REPO, "resources", "data", "overview", "network.json")
OUTPUT = os.path.join(REPO, "resources", "data", "overview")

# Scales. A position unit is a degree in the map's longitude/latitude plane.
METRES_PER_UNIT = 110_000.0
REAL_SECONDS_PER_LOG_SECOND = 30.0
STEPS_PER_LOG_SECOND = 10  # one sample every 0.1 log seconds
DT = REAL_SECONDS_PER_LOG_SECOND / STEPS_PER_LOG_SECOND  # real seconds per step
LOG_FIRST_STEP = 10_000  # the logs' clock runs from 1000.0 ...
LOG_LAST_STEP = 13_200  # ... to 1320.0
GROUP_STEPS = 1_600  # departures alternate between the two routes every 160 log seconds

# Drawing geometry of the replay, in position units: the head, then a wagon every WAGON_SPACING.
HEAD_OFFSET = 0.0025
WAGON_SPACING = 0.006
GAP = 0.006  # between the tail of one virtually coupled unit and the head of the next

# Kinematics, SI units.
ACCELERATION = 0.4
BRAKING = 0.6
COUPLING_RATE = 0.3  # relative deceleration with which a gap is closed
COUPLING_ERROR = 1.0  # metres off the exact gap at which two units with equal speeds couple
HOLD_SPEED = 160 / 3.6  # the section that leaves a station first waits at this speed for the other
SWITCH_STEPS = 4  # a switch turns in 12 s
STOP_MARGIN = 0.0005  # terminus: the head stops this far before the end of the line

DWELL_STEPS = 40  # 2 min
MAJOR_DWELL_STEPS = 60  # 3 min at the large stations
MAJOR_STATIONS = {"Stuttgart", "Mannheim", "Frankfurt", "Hannover", "Braunschweig"}
SLIP_STATIONS = ["Hanau", "Fulda", "Kassel", "Göttingen"]
SPLIT_STATIONS = {"Mannheim", "Hannover", "Braunschweig"}

# Line speeds in km/h by segment; the platform tracks of the large stations are slower.
LINE_SPEEDS = {
    10: 250, 11: 250, 12: 250, 13: 250, 14: 250,
    20: 230, 21: 250, 22: 250, 23: 280,
    0: 250, 1: 300, 2: 300, 3: 300, 4: 300, 5: 300, 6: 300,
    30: 250, 31: 300,
    40: 250, 41: 250, 42: 250, 43: 250, 44: 250,
}
PLATFORM_SPEED = 160

# Odd groups run Basel - Berlin, even groups München - Hamburg; both share Mannheim - Göttingen.
ODD_ROUTE = [10, 11, 12, 13, 14, 0, "Mannheim_track_1a", "Mannheim_track_1b", 1, 2, 3, 4, 5, 6,
             40, 41, "Braunschweig_track_1a", "Braunschweig_track_1b", 42, 43, 44]
EVEN_ROUTE = [20, 21, 22, 23, 0, "Mannheim_track_1a", "Mannheim_track_1b", 1, 2, 3, 4, 5, 6,
              30, "Hannover_track_1a", "Hannover_track_1b", 31]
# Departure step of group g: this plus GROUP_STEPS * g.
ODD_DEPARTURE = 440
EVEN_DEPARTURE = -220
GROUPS = range(-3, 10)  # simulated; only groups 0 to 10 have ids in the train list
ID_PREFIX = "HST"

SCENARIOS = [("base", "log_pos_base.json"), ("single", "log_pos_single.json"),
             ("double", "log_pos_double.json")]


def metres(units):
    return units * METRES_PER_UNIT


def body(wagons):
    """Length from the head to the end of the last wagon, in position units."""
    return 2 * HEAD_OFFSET + (wagons - 1) * WAGON_SPACING


class Network:
    def __init__(self, path):
        with open(path, encoding="utf-8") as file:
            document = json.load(file)
        self.edges = {}
        for edge in document["edges"].values():
            self.edges[edge["edge_id"]] = (edge["node0"], edge["node1"], edge["length"])


class Route:
    """The segments a train runs along, with positions in metres from the start of the first."""

    def __init__(self, network, edges):
        self.network = network
        self.edges = list(edges)
        self.starts = []
        self.node_at = {}
        position = 0.0
        for edge in self.edges:
            node0, node1, length = network.edges[edge]
            self.starts.append(position)
            self.node_at.setdefault(node0, position)
            position += metres(length)
            self.node_at[node1] = position
        self.length = position
        self.limits = [speed_limit(edge) for edge in self.edges]
        self.index = {edge: i for i, edge in enumerate(self.edges)}

    def second_track(self, station):
        """The same route over the second platform track of a station."""
        edges = [edge.replace("_track_1", "_track_2") if isinstance(edge, str)
                 and edge.startswith(station + "_track_1") else edge for edge in self.edges]
        return Route(self.network, edges)

    def locate(self, s):
        """(segment, position units) of a point of the route; a node belongs to the next segment."""
        i = max(0, min(bisect.bisect_right(self.starts, s) - 1, len(self.edges) - 1))
        edge = self.edges[i]
        length = self.network.edges[edge][2]
        return edge, min(max((s - self.starts[i]) / METRES_PER_UNIT, 0.0), length)

    def position_of(self, edge, units):
        return self.starts[self.index[edge]] + metres(units)

    def convert(self, s, other):
        """A point of this route in the metres of another route that shares its segment."""
        edge, units = self.locate(s)
        return other.position_of(edge, units)

    def limit_at(self, s):
        i = max(0, min(bisect.bisect_right(self.starts, s) - 1, len(self.edges) - 1))
        return self.limits[i]


def speed_limit(edge):
    if isinstance(edge, str):
        return PLATFORM_SPEED / 3.6
    return LINE_SPEEDS[edge] / 3.6


def braking_cap(v0, distance, v_end, rate=BRAKING):
    """The highest speed at the end of a step from which v_end can still be kept at distance."""
    c = v_end * v_end + 2 * rate * distance - rate * v0 * DT
    if c <= 0:
        return 0.0
    return (-rate * DT + math.sqrt(rate * rate * DT * DT + 4 * c)) / 2


def closing_cap(closing, error):
    """The highest closing speed at the end of a step that still meets the other unit's speed
    just as the gap error (metres) is gone."""
    return braking_cap(closing, error, 0.0, COUPLING_RATE)


class Vehicle:
    def __init__(self, group, member, wagons):
        self.group = group
        self.member = member
        self.wagons = wagons
        self.length = metres(body(wagons))
        self.samples = []

    @property
    def id(self):
        return f"{ID_PREFIX} {self.group}.{self.member}"


class Runner:
    """Units that move as one: a train, a virtually coupled set, a section or a slipped unit."""

    def __init__(self, route, s, vehicles, calls=None):
        self.route = route
        self.s = s  # head of the first vehicle, metres along the route
        self.v = 0.0
        self.vehicles = vehicles  # [vehicle, offset of its head behind self.s]
        self.calls = calls or []  # remaining calls of the through train
        self.stop_at = None
        self.dwell = 0
        self.hold = False
        self.pending_dwell = 0
        self.arrived = False
        self.signal = False  # stop_at is a signal, not a platform
        self.split = None
        self.leader = None  # runner ahead to couple behind
        self.joins = None  # group whose through train this unit couples in front of
        self.done = False

    @property
    def total_length(self):
        vehicle, offset = self.vehicles[-1]
        return offset + vehicle.length

    @property
    def tail(self):
        return self.s - self.total_length

    def stopped_at_target(self):
        return self.stop_at is not None and self.v == 0.0 and self.s == self.stop_at

    def rebase(self, vehicles):
        """Keeps only the given vehicles; their first head becomes the runner's position."""
        first = vehicles[0][1]
        self.s -= first
        self.vehicles = [[vehicle, offset - first] for vehicle, offset in vehicles]


class Call:
    def __init__(self, station, kind, dwell):
        self.station = station
        self.kind = kind  # "stop", "slip", "split" or "end"
        self.dwell = dwell


class Split:
    """A set that divides before a station with two platform tracks and forms again behind it.

    The long train is the rear section: it takes the second track, leaves first and so runs at
    the head of the set that forms behind the station."""

    def __init__(self, station, front, rear):
        self.station = station
        self.front = front  # the short units
        self.rear = rear  # the long train with the rest of the journey
        self.released = None  # steps since the entry switch is clear behind the front section
        self.departed = False  # the rear section has left the platform
        self.cleared = None  # steps since the exit switch is clear behind the rear section
        self.rear.stop_at = self.rear.route.node_at[station + "_switch_0"] - 100.0
        self.rear.signal = True
        self.front.stop_at = self.front.route.node_at[station] + self.front.total_length / 2


class Simulation:
    def __init__(self, network, scenario):
        self.network = network
        self.scenario = scenario
        self.routes = {1: Route(network, ODD_ROUTE), 0: Route(network, EVEN_ROUTE)}
        self.runners = []
        self.splits = []
        self.vehicles = {}
        self.step = None

    def departure_step(self, group):
        return (ODD_DEPARTURE if group % 2 else EVEN_DEPARTURE) + GROUP_STEPS * group

    def calls(self, route):
        calls = []
        for edge in route.edges[1:]:
            station = route.network.edges[edge][0]
            if station.startswith("Abzw.") or "_switch_" in station or "_track_" in station:
                continue
            dwell = MAJOR_DWELL_STEPS if station in MAJOR_STATIONS else DWELL_STEPS
            kind = "stop"
            if self.scenario != "base" and station in SLIP_STATIONS:
                kind = "slip"
            if self.scenario == "double" and station in SPLIT_STATIONS:
                kind = "split"
            calls.append(Call(station, kind, dwell))
        end = route.network.edges[route.edges[-1]][1]
        calls.append(Call(end, "end", 0))
        return calls

    def spawn(self, group):
        route = self.routes[group % 2]
        members = {"base": [1], "single": [1, 2, 3, 4, 5], "double": [2, 3, 4, 5, 1]}
        vehicles = []
        offset = 0.0
        # With double slip coaching the long train runs at the rear, so that it is the rear
        # section at the first station where the set divides.
        for member in members[self.scenario]:
            vehicle = Vehicle(group, member, 8 if member == 1 else 2)
            self.vehicles[(group, member)] = vehicle
            vehicles.append([vehicle, offset])
            offset += vehicle.length + metres(GAP)
        # The last unit's head stands on the station; its wagons lie behind it, off the line.
        s = vehicles[-1][1]
        self.runners.append(Runner(route, s, vehicles, self.calls(route)))

    def through_runner(self, group):
        for runner in self.runners:
            if not runner.done and any(v.group == group and v.member == 1 for v, _ in runner.vehicles):
                if runner.calls:
                    return runner
        return None

    # --- one step -------------------------------------------------------------------------

    def target_speed(self, runner):
        route = runner.route
        s, v = runner.s, runner.v
        target = route.limit_at(s)
        # Lower limits ahead: brake so as to pass their start at the new speed.
        i = max(0, bisect.bisect_right(route.starts, s) - 1)
        for j in range(i + 1, len(route.edges)):
            start = route.starts[j]
            if start - s > 12_000.0:
                break
            if route.limits[j] < target:
                target = min(target, braking_cap(v, start - s, route.limits[j]))
        if runner.stop_at is not None:
            if runner.dwell > 0 or runner.stopped_at_target():
                return 0.0
            target = min(target, braking_cap(v, runner.stop_at - s, 0.0))
        if runner.hold:
            target = min(target, HOLD_SPEED)
        if runner.leader is not None:
            leader = runner.leader
            error = self.gap_behind(leader, runner)
            target = min(target, max(0.0, leader.v + closing_cap(v - leader.v, error)))
        if runner.joins is not None and runner.stop_at is None:
            # The through train may have taken a second platform track since; the gap is
            # measured on the line both share.
            through = self.through_runner(runner.joins)
            if through is None:
                return 0.0
            error = self.gap_behind(runner, through)
            target = min(target, max(0.0, through.v - closing_cap(through.v - v, error)))
        return target

    @staticmethod
    def gap_behind(ahead, behind):
        """Metres by which the gap between two units exceeds GAP."""
        tail = ahead.route.convert(ahead.tail, behind.route)
        return tail - metres(GAP) - behind.s

    @staticmethod
    def closed_up(ahead, behind, error):
        """Both units run at one speed at the set gap, so coupling them moves neither visibly."""
        return abs(error) < COUPLING_ERROR and abs(ahead.v - behind.v) < 1e-6

    def move(self, runner, target):
        v0 = runner.v
        v1 = min(target, v0 + ACCELERATION * DT)
        v1 = max(v1, v0 - BRAKING * DT, 0.0)
        runner.s += (v0 + v1) / 2 * DT
        runner.v = v1
        # The braking curve ends within a step: the unit stands at its stopping point.
        if runner.stop_at is not None and runner.dwell == 0 and runner.s >= runner.stop_at:
            runner.s = runner.stop_at
            runner.v = 0.0

    def run(self):
        spawns = sorted((self.departure_step(g), g) for g in GROUPS)
        for self.step in range(spawns[0][0], LOG_LAST_STEP + 1):
            # Every runner decides on the state at the start of the step, then all move.
            targets = [self.target_speed(runner) for runner in self.runners]
            for runner, target in zip(self.runners, targets):
                self.move(runner, target)
            for runner in list(self.runners):
                self.events(runner)
            for split in list(self.splits):
                self.split_events(split)
            while spawns and spawns[0][0] == self.step:
                self.spawn(spawns.pop(0)[1])
            for runner in self.runners:
                self.record_runner(runner)
            self.runners = [runner for runner in self.runners if not runner.done]

    def record_runner(self, runner):
        if self.step < LOG_FIRST_STEP:
            return
        for vehicle, offset in runner.vehicles:
            edge, units = runner.route.locate(runner.s - offset)
            vehicle.samples.append((self.step, edge, units))

    # --- what happens at stations -----------------------------------------------------------

    def events(self, runner):
        if runner.done:
            return
        if runner.stopped_at_target() and not runner.signal:
            if runner.dwell == 0 and not runner.arrived:
                runner.arrived = True
                runner.dwell = runner.pending_dwell
            elif runner.dwell > 0:
                runner.dwell -= 1
        if runner.joins is not None:
            self.try_join(runner)
            return
        if runner.leader is not None:
            self.try_couple(runner)
            return
        if not runner.calls:
            return
        call = runner.calls[0]
        if call.kind == "end":
            runner.stop_at = runner.route.length - metres(STOP_MARGIN)
            if runner.stopped_at_target():
                runner.done = True
            return
        if call.kind == "split":
            if self.start_split(runner, call):
                return
            call.kind = "stop"
        node = runner.route.node_at[call.station]
        if call.kind == "stop":
            self.full_stop(runner, call, node)
        elif call.kind == "slip":
            self.slip(runner, call, node)

    def full_stop(self, runner, call, node):
        if not runner.arrived:
            # Centred on the station, for whatever the set holds when it gets there.
            runner.stop_at = node + runner.total_length / 2
            runner.pending_dwell = call.dwell
        elif runner.dwell == 0:
            runner.stop_at = None
            runner.arrived = False
            runner.calls.pop(0)

    def slip(self, runner, call, node):
        rear, offset = runner.vehicles[-1]
        if rear.member == 1:
            if runner.tail > node:
                runner.calls.pop(0)
            return
        head = runner.s - offset
        stop = node + rear.length / 2
        if braking_cap(runner.v, stop - head, 0.0) >= runner.v:
            return
        # The last unit falls behind and stops; the set runs on.
        unit = Runner(runner.route, head, [[rear, 0.0]])
        unit.v = runner.v
        unit.stop_at = stop
        unit.pending_dwell = DWELL_STEPS
        unit.joins = rear.group + 1
        runner.vehicles.pop()
        self.runners.append(unit)
        runner.calls.pop(0)

    def try_join(self, unit):
        if unit.stop_at is not None:
            if not (unit.stopped_at_target() and unit.arrived and unit.dwell == 0):
                return
            through = self.through_runner(unit.joins)
            if through is None:
                return
            # From here on the unit runs the route of the train that picks it up.
            unit.s = unit.route.convert(unit.s, through.route)
            unit.route = through.route
            unit.stop_at = None
            return
        through = self.through_runner(unit.joins)
        if through is None:
            return
        if self.closed_up(unit, through, self.gap_behind(unit, through)):
            # Coupled in front: the set keeps its place, the unit takes the exact distance.
            shift = unit.total_length + metres(GAP)
            through.vehicles = unit.vehicles + [[v, o + shift] for v, o in through.vehicles]
            through.s += shift
            unit.vehicles = []
            unit.done = True

    def try_couple(self, runner):
        leader = runner.leader
        if self.closed_up(leader, runner, self.gap_behind(leader, runner)):
            exit_switch = runner.route.node_at[runner.split.station + "_switch_1"]
            if runner.tail < exit_switch:
                return
            shift = leader.total_length + metres(GAP)
            leader.vehicles += [[v, o + shift] for v, o in runner.vehicles]
            leader.hold = False
            leader.split = None
            runner.vehicles = []
            runner.done = True
            self.splits.remove(runner.split)

    def start_split(self, runner, call):
        if runner.split is not None:
            return True
        vehicles = runner.vehicles
        # Only a set with the long train at its rear divides; any other set stops whole.
        if len(vehicles) < 2 or vehicles[-1][0].member != 1:
            return False
        rear_head = runner.s - vehicles[-1][1]
        signal = runner.route.node_at[call.station + "_switch_0"] - 100.0
        if runner.stop_at is None:
            runner.stop_at = runner.route.node_at[call.station] + runner.total_length / 2
        if braking_cap(runner.v, signal - rear_head, 0.0) >= runner.v:
            return True
        front = Runner(runner.route, runner.s, vehicles[:-1])
        front.v = runner.v
        runner.rebase(vehicles[-1:])
        split = Split(call.station, front, runner)
        for part in (front, runner):
            part.split = split
            part.pending_dwell = call.dwell
        self.runners.append(front)
        self.splits.append(split)
        return True

    def split_events(self, split):
        station = split.station
        front, rear = split.front, split.rear
        # The entry switch turns once the front section has passed it; then the rear may go on.
        if split.released is None and front.tail >= front.route.node_at[station + "_switch_0"]:
            split.released = 0
        elif split.released is not None and split.released < SWITCH_STEPS:
            split.released += 1
            if split.released == SWITCH_STEPS:
                rear.route = rear.route.second_track(station)
                rear.signal = False
                rear.stop_at = rear.route.node_at[station + "_track_2"] + rear.total_length / 2
        if not split.departed:
            # Both sections stand side by side for the whole dwell of the rear section, which
            # then leaves first and waits at low speed for the other.
            if rear.arrived and rear.dwell == 0 and front.arrived:
                split.departed = True
                rear.stop_at = None
                rear.arrived = False
                rear.hold = True
                rear.calls.pop(0)
            return
        if front.leader is None and front.arrived and front.dwell == 0:
            if rear.tail >= rear.route.node_at[station + "_switch_1"]:
                split.cleared = (split.cleared or 0) + 1
            if split.cleared is not None and split.cleared >= SWITCH_STEPS:
                front.stop_at = None
                front.arrived = False
                front.leader = rear

    # --- output ---------------------------------------------------------------------------

    def trains(self):
        """Every id of the scenario's log in train-list order, with its samples (maybe none)."""
        members = [1] if self.scenario == "base" else [1, 2, 3, 4, 5]
        result = []
        for group in range(11):
            for member in members if group else [1]:
                vehicle = self.vehicles.get((group, member))
                result.append((f"{ID_PREFIX} {group}.{member}", vehicle.samples if vehicle else []))
        return result


def format_position(units, length):
    text = f"{units:.6f}"
    if float(text) > length:
        text = f"{math.floor(units * 1e6) / 1e6:.6f}"
    return text


def write_log(network, trains, path):
    lines = ["{"]
    for t, (train_id, samples) in enumerate(trains):
        comma = "," if t + 1 < len(trains) else ""
        if not samples:
            lines.append(f"  {json.dumps(train_id)}: []{comma}")
            continue
        lines.append(f"  {json.dumps(train_id)}: [")
        for i, (step, edge, units) in enumerate(samples):
            seconds = f"{step // STEPS_PER_LOG_SECOND}.{step % STEPS_PER_LOG_SECOND}"
            edge_text = json.dumps(edge)
            position = format_position(units, network.edges[edge][2])
            end = "," if i + 1 < len(samples) else ""
            lines.append(f"[{seconds},{edge_text},{position}]{end}")
        lines.append(f"  ]{comma}")
    lines.append("}")
    with open(path, "w", encoding="utf-8", newline="\n") as file:
        file.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", default=OUTPUT, help="folder for the three logs")
    parser.add_argument("--network", default=NETWORK, help="network.json to run on")
    arguments = parser.parse_args()
    network = Network(arguments.network)
    os.makedirs(arguments.output, exist_ok=True)
    for scenario, name in SCENARIOS:
        simulation = Simulation(network, scenario)
        simulation.run()
        trains = simulation.trains()
        write_log(network, trains, os.path.join(arguments.output, name))
        count = sum(len(samples) for _, samples in trains)
        print(f"{name}: {sum(1 for _, s in trains if s)} trains with samples, {count} samples")
    return 0


if __name__ == "__main__":
    sys.exit(main())

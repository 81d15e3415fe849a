import QtQuick 2.15
import QtTest 1.15
import App 1.0
import "qrc:/gui/components"

// The idle countdown with a short idle time: when it starts counting down, with and without a run
// that a visitor started still on screen.
Item {
    id: fixtureRoot

    // Window-wide name that the countdown's panel reads.
    property real widgetScale: 1

    width: 800
    height: 450

    AppInfo {
        id: appInfo
    }

    Component {
        id: countdownComponent

        IdleCountdown {
            idleSeconds: 0.5
            countdownSeconds: 1
        }

    }

    TestCase {
        function stateOf(countdown) {
            if (countdown.visible)
                return "counting";

            return countdown.waitingForRun ? "waiting" : "idle";
        }

        // Seconds after the last input: when the visitor's run ends (never: -1) and what the
        // countdown does at some moments.
        function test_waitsForTheVisitorsRun_data() {
            return [{
                "tag": "no run on screen: counts down after the idle time",
                "watched": false,
                "endsAt": -1,
                "checks": [[0.3, "idle"], [0.75, "counting"]]
            }, {
                "tag": "a run that ended before the idle time was over",
                "watched": true,
                "endsAt": 0.1,
                "checks": [[0.3, "idle"], [0.75, "counting"]]
            }, {
                "tag": "a visitor's run: waits for it to end",
                "watched": true,
                "endsAt": 0.8,
                "checks": [[0.3, "idle"], [0.65, "waiting"], [1, "counting"]]
            }, {
                "tag": "a stuck page: twice the idle time at most",
                "watched": true,
                "endsAt": -1,
                "checks": [[0.75, "waiting"], [1.3, "counting"]]
            }];
        }

        function test_waitsForTheVisitorsRun(data) {
            const countdown = createTemporaryObject(countdownComponent, fixtureRoot, {
                "runWatched": data.watched
            });
            verify(countdown);
            const moments = data.checks.map((check) => {
                return ({
                    "time": check[0],
                    "state": check[1]
                });
            });
            if (data.endsAt >= 0)
                moments.push({
                "time": data.endsAt,
                "end": true
            });

            moments.sort((a, b) => {
                return a.time - b.time;
            });
            let now = 0;
            for (const moment of moments) {
                wait(Math.round((moment.time - now) * 1000));
                now = moment.time;
                if (moment.end)
                    countdown.runWatched = false;
                else
                    compare(stateOf(countdown), moment.state, "at " + moment.time + " s");
            }
        }

        function test_stayStartsTheWaitAgain() {
            const countdown = createTemporaryObject(countdownComponent, fixtureRoot, {
                "runWatched": true
            });
            wait(650);
            compare(stateOf(countdown), "waiting");
            countdown.restart();
            compare(stateOf(countdown), "idle");
            countdown.runWatched = false;
            compare(stateOf(countdown), "idle", "a run ending after new input starts nothing");
        }

        name: "IdleCountdown"
        when: windowShown
    }

}

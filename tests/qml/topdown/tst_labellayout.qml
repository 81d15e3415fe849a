import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui/top-down/label-layout.js" as LabelLayout

// Minimap labels 10 px wide a character and 12 px high, on 7 px high markers on a line at y = 20,
// in a minimap 300 px wide.
TestCase {
    function marker(x, text, side) {
        return {
            "x": x,
            "y": 20,
            "width": 12,
            "height": 7,
            "text": text,
            "side": side || "above"
        };
    }

    function layout(markers, obstacles) {
        return LabelLayout.place(markers, obstacles || [], (text) => {
            return 10 * text.length;
        }, 12, 300);
    }

    function test_placement_data() {
        return [{
            "tag": "apart, each above its own marker",
            "markers": [marker(0, "1"), marker(100, "2")],
            "obstacles": [],
            "texts": ["1", "2"]
        }, {
            "tag": "units standing together share one label",
            "markers": [marker(200, "4"), marker(212, "3"), marker(224, "2")],
            "obstacles": [],
            "texts": ["4 3 2"]
        }, {
            "tag": "sides differ, so nothing is joined",
            "markers": [marker(0, "1", "below"), marker(4, "2")],
            "obstacles": [],
            "texts": ["1", "2"]
        }, {
            "tag": "a signal over the line moves the label aside",
            "markers": [marker(50, "1")],
            "obstacles": [{
                "x": 50,
                "y": 5,
                "width": 10,
                "height": 15
            }],
            "texts": ["1"]
        }, {
            "tag": "the station's name keeps its place, the train's goes below",
            "markers": [marker(60, "MCTS")],
            "obstacles": [{
                "x": 40,
                "y": 8,
                "width": 60,
                "height": 12
            }],
            "texts": ["MCTS"]
        }, {
            "tag": "at the line's end, inside the minimap and clear of the station's name",
            "markers": [marker(286, "MCTS"), marker(286, "1", "below")],
            "obstacles": [{
                "x": 270,
                "y": 8,
                "width": 30,
                "height": 12
            }],
            "texts": ["MCTS", "1"]
        }, {
            "tag": "no side free: it keeps its own",
            "markers": [marker(60, "1")],
            "obstacles": [{
                "x": 0,
                "y": 0,
                "width": 200,
                "height": 60
            }],
            "texts": ["1"],
            "overlapAllowed": true
        }, {
            "tag": "an empty label is left out",
            "markers": [marker(0, "")],
            "obstacles": [],
            "texts": []
        }];
    }

    function test_placement(data) {
        const placed = layout(data.markers, data.obstacles);
        compare(placed.map((p) => {
            return p.text;
        }), data.texts);
        if (data.overlapAllowed)
            return ;

        for (const box of placed) {
            verify(box.x >= 0 && box.x + box.width <= 300, JSON.stringify(box) + " outside");
        }
        const boxes = placed.concat(data.obstacles);
        for (let i = 0; i < boxes.length; ++i) {
            for (let j = i + 1; j < boxes.length; ++j) {
                const why = JSON.stringify(boxes[i]) + " over " + JSON.stringify(boxes[j]);
                verify(!LabelLayout.intersects(boxes[i], boxes[j]), why);
            }
        }
    }

    function test_labelStaysByItsMarker_data() {
        return [{
            "tag": "past a signal, as little as it must",
            "obstacle": {
                "x": 50,
                "y": 5,
                "width": 10,
                "height": 15
            },
            "x": 63,
            "y": 8
        }, {
            "tag": "below, when the row above is taken",
            "obstacle": {
                "x": 0,
                "y": 0,
                "width": 200,
                "height": 20
            },
            "x": 51,
            "y": 27
        }];
    }

    function test_labelStaysByItsMarker(data) {
        const placed = layout([marker(50, "1")], [data.obstacle]);
        compare([placed[0].x, placed[0].y], [data.x, data.y]);
    }

    name: "LabelLayout"
}

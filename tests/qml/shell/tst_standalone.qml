import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui/components"
import "qrc:/gui/scenario"
import "qrc:/gui/theme"

// The shared components without the program's window: each takes what it needs from the theme and
// the services, so it loads alone, warns of nothing and follows the scale it is given.
Item {
    id: fixtureRoot

    width: 1600
    height: 900

    Component {
        id: slider

        ValueSlider {
            title: "Speed"
            unit: "km/h"
            start: 0
            end: 300
            step: 10
            current: 200
        }

    }

    Component {
        id: button

        TavikButton {
            text: "Go!"
        }

    }

    Component {
        id: description

        ScenarioDescription {
            title: "Coupling"
            descriptionURL: ":/data/legal.html"
        }

    }

    Component {
        id: returnButton

        ReturnToOverviewButton {
        }

    }

    Component {
        id: pageTitle

        PageTitle {
            text: "Coupling"
        }

    }

    Component {
        id: scenarioPage

        ScenarioPage {
            title: "Coupling"
        }

    }

    Component {
        id: badgeWithTooltip

        Item {
            property alias badge: badge
            property alias tooltip: tooltip

            anchors.fill: parent

            Item {
                x: 800
                y: 450
                width: 24
                height: 24

                InfoPopup {
                    id: badge

                    tooltipText: "Short help"
                    popupPosition: InfoPopup.Bottom
                }

            }

            Tooltip {
                id: tooltip
            }

        }

    }

    TestCase {
        function showAtScale(scale) {
            Metrics.windowWidth = Metrics.referenceWidth * scale;
            Metrics.windowHeight = Metrics.referenceHeight * scale;
        }

        function init() {
            showAtScale(1);
        }

        function test_loadsAlone_data() {
            return [{
                "tag": "ValueSlider",
                "component": slider,
                "scaled": false
            }, {
                "tag": "TavikButton",
                "component": button,
                "scaled": false
            }, {
                "tag": "ScenarioDescription",
                "component": description,
                "scaled": false
            }, {
                "tag": "ReturnToOverviewButton",
                "component": returnButton,
                "scaled": true
            }, {
                "tag": "PageTitle",
                "component": pageTitle,
                "scaled": true
            }, {
                "tag": "ScenarioPage",
                "component": scenarioPage,
                "scaled": false
            }];
        }

        function test_loadsAlone(data) {
            showAtScale(1.2);
            const item = createTemporaryObject(data.component, fixtureRoot);
            verify(item, data.tag);
            if (data.scaled)
                fuzzyCompare(item.scale, 1.2, 1e-09);

        }

        function test_titleHeightIsTheTitlesOwn() {
            const title = createTemporaryObject(pageTitle, fixtureRoot);
            compare(title.height, Metrics.titleHeight);
            showAtScale(1.2);
            fuzzyCompare(title.y + title.height * title.scale, Metrics.titleBottom, 1e-09);
        }

        // The badge asks, the tooltip shows beside it: no window in between.
        function test_badgeOwnsTheTooltip() {
            const page = createTemporaryObject(badgeWithTooltip, fixtureRoot);
            verify(!page.tooltip.visible);
            mouseMove(page.badge, 12, 12);
            tryVerify(() => {
                return page.tooltip.visible;
            });
            compare(page.tooltip.text, "Short help");
            compare(page.tooltip.x, 800 + (24 - 358) / 2);
            compare(page.tooltip.y, 474);
            compare(page.tooltip.transformOrigin, Item.Top);
            mouseMove(fixtureRoot, 10, 10);
            tryVerify(() => {
                return !page.tooltip.visible;
            });
            compare(page.tooltip.text, "");
        }

        name: "Standalone"
        when: windowShown
    }

}

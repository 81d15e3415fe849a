pragma Singleton
import QtQuick 2.15

QtObject {
    readonly property color backgroundWhite: "#FFF"
    readonly property color backgroundLightGrey: "#DEDEDE"
    readonly property color backgroundBlue: "#8EDCF5"
    readonly property color backgroundGreen: "#D6EC91"
    readonly property color backgroundYellow: "#FFF466"
    readonly property color textBlack: "#000"
    readonly property color textGrey: "#464646"
    readonly property color textWhite: "#FFF"
    readonly property color teaserBlue: "#43C4EF"
    readonly property color teaserGreen: "#BADF47"
    readonly property color teaserYellow: "#FFED00"
    readonly property color highlightBlue: "#C6EDFA"
    readonly property color highlightGreen: "#EAF5C7"
    readonly property color highlightYellow: "#FFFAB2"
    // Scenery: the meadow of the top-down scenes, lighter in the upper two thirds.
    readonly property color groundUpperGreen: "#739535"
    readonly property color groundLowerGreen: "#517832"
    // Scenery of the side view: the sky and the meadow in front, from its top to the bottom.
    readonly property color skyBlue: "#8AC4F2"
    readonly property color meadowTopGreen: "#4A7E4D"
    readonly property color meadowBottomGreen: "#3D683F"
}

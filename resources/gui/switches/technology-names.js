.pragma library
.import "simulation.js" as Simulation

// The name of a switch technology, as its scenario button says it.
function technologyName(scenario) {
    switch (scenario) {
    case Simulation.Scenario.TRADITIONAL:
        return qsTr("Traditional");
    case Simulation.Scenario.SMART:
        return qsTr("Smart");
    case Simulation.Scenario.PASSIVE:
        return qsTr("Passive");
    default:
        return qsTr("Failsafe");
    }
}

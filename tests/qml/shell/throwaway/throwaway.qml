import QtQuick 2.15
import "qrc:/gui/scenario"

// The least a new page is, as the README's "Adding a page" says: a scenario page with its title
// and description.
ScenarioPage {
    title: "Throwaway"
    descriptionURL: ":/gui/coupling/description.html"
}

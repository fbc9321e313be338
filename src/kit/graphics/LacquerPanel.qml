import QtQuick
import Marivend.Kit

// A raised red panel with a gold rim and an inner line.
Plate {
    fill: Theme.lacquer
    rim: Theme.gold
    radius: Theme.radius
    hairline: Qt.alpha(Theme.hairline, 0.45)
}

import QtQuick
import Marivend.Kit

// A dark red plate with notched corners, for a figure that matters.
Plate {
    height: 54
    notched: true
    radius: 11
    fill: Theme.plaque
    rim: Theme.gold
    rimWidth: 2
}

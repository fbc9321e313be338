import QtQuick
import Marivend.Kit

// The background of a text input.
Plate {
    property bool focused: false

    fill: Theme.input
    rim: focused ? Theme.red : Theme.gold
    radius: Theme.radius
}

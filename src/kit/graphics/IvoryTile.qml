import QtQuick
import Marivend.Kit

// An ivory slab that invites a touch. Its bottom four units are its shadow.
Plate {
    fill: Theme.ivory
    rim: Theme.gold
    radius: Theme.radius
    shadow: 4
}

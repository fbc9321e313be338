import QtQuick
import Marivend.Kit

// A sunken panel, for information.
Plate {
    fill: Theme.well
    rim: Theme.wellRim
    rimWidth: 1.5
    radius: Theme.radius
}

import QtQuick
import Marivend.Kit

// One of assets/art/icons, in one colour.
Art {
    property string icon
    property real size: 40

    name: icon === "" ? "" : "icons/" + icon
    width: size
    height: size
    tint: Theme.icon
}

import QtQuick
import Marivend.Kit

// The dice cup on its tray.
Item {
    id: root

    property real size: 120

    width: size
    height: size * 0.95

    Art { y: root.size * 0.655; width: root.size; height: root.size * 0.293; name: "table/tray" }
    Art { x: root.size * 0.1; width: root.size * 0.8; height: root.size * 0.867; name: "table/cup" }
}

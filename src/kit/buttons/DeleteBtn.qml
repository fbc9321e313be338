import QtQuick
import Marivend.Kit

// The round delete button of a list row.
MyBaseButton {
    id: root

    width: 58
    height: 58
    padding: 13
    upState: "icons/delete"
    tint: Theme.text
    Accessible.name: "删除"

    background: Plate {
        fill: !root.enabled ? Theme.disabled : root.down ? Theme.lacquer : Theme.red
        rim: root.enabled ? Theme.gold : Theme.disabled
        rimWidth: 2
        radius: 29
    }
}

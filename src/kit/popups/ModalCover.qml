import QtQuick
import Marivend.Kit

// The root of a PopWin's form: it fills the window, dims it, and takes the pointer and the keys.
Rectangle {
    id: root

    // The stage lets keys go nowhere else while this pop-up is the top one.
    readonly property Item keyScope: root
    // The scale of a panel: the window's width over the design's, as far as the window is high enough for it.
    readonly property real panelScale: Math.min(width / 640, height / 800)

    anchors.fill: parent
    color: Theme.dim
    Component.onCompleted: forceActiveFocus()

    InputShield {}
}

import QtQuick
import Marivend.Kit

// Hosts one clip, scaled to its own width, and takes the height that keeps the clip's proportions.
Item {
    id: root

    property alias source: loader.source
    readonly property Item content: loader.item
    readonly property real heightFromWidth: loader.scale * loader.height

    function reset() {
        loader.source = null;
    }

    implicitHeight: Math.floor(heightFromWidth)

    Lazy {
        id: loader

        transformOrigin: Item.TopLeft
        scale: width > 0 ? root.width / width : 1
    }
}

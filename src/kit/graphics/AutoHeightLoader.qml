import QtQuick
import Marivend.Kit

// Hosts one clip, scaled to its own width, and takes the height that keeps the clip's proportions.
Item {
    id: root

    property alias source: loader.source
    // Drops the clip when the host is taken out of the window.
    property bool autoRemove: true
    readonly property Item content: loader.item

    function getHeightFromWidth(): real {
        return loader.scale * loader.height;
    }

    function reset() {
        loader.source = null;
    }

    implicitHeight: Math.floor(getHeightFromWidth())
    onWindowChanged: window => {
        if (!window && autoRemove)
            reset();
    }

    Lazy {
        id: loader

        transformOrigin: Item.TopLeft
        scale: width > 0 ? root.width / width : 1
    }
}

import QtQuick
import Marivend.Kit

// Hosts one clip, and can fit it to its own size. It takes the first source that it is given, and the next only
// after `dispose` or, with `autoRemove`, after it has been taken out of the window.
Item {
    id: root

    property Component source
    // "none", "zoom", "letterbox" or "stretch".
    property string scaleMode: "none"
    property bool autoRemove: true
    readonly property Item mc: loader.item
    readonly property Item content: mc

    function reset() {
        loader.active = false;
    }

    function dispose() {
        source = null;
        loader.source = null;
        loader.active = true;
    }

    function accept() {
        if (!loader.source)
            loader.source = source;
    }

    implicitWidth: loader.width
    implicitHeight: loader.height
    onSourceChanged: accept()
    onWindowChanged: window => {
        if (!window && autoRemove)
            dispose();
    }
    Component.onCompleted: accept()

    Lazy {
        id: loader

        readonly property bool fitted: root.scaleMode !== "none" && width > 0 && height > 0
        readonly property size factors: {
            const across = root.width / width;
            const down = root.height / height;
            switch (fitted ? root.scaleMode : "") {
            case "zoom":
                return Qt.size(Math.max(across, down), Math.max(across, down));
            case "letterbox":
                return Qt.size(Math.min(across, down), Math.min(across, down));
            case "stretch":
                return Qt.size(across, down);
            default:
                return Qt.size(1, 1);
            }
        }

        x: fitted ? (root.width - width * factors.width) / 2 : 0
        y: fitted ? (root.height - height * factors.height) / 2 : 0
        transform: Scale { xScale: loader.factors.width; yScale: loader.factors.height }
    }
}

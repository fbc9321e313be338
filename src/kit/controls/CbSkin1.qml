import QtQuick
import QtQuick.Templates as T
import Marivend.Kit

// The check box. Bind `checked`, and tell the view in `onToggled`.
T.CheckBox {
    id: root

    property color textColor: Theme.text

    implicitWidth: text === "" ? 36 : leftPadding + implicitContentWidth
    implicitHeight: 36
    leftPadding: 48
    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    opacity: enabled ? 1 : 0.5
    // A finger is wider than the box.
    containmentMask: QtObject {
        function contains(point: point): bool {
            return point.x >= -8 && point.x <= root.width + 8 && point.y >= -12 && point.y <= root.height + 12;
        }
    }

    indicator: IvoryTile {
        y: (root.height - 36) / 2
        width: 36
        height: 38
        radius: 9
        rimWidth: 2
        shadow: 2

        Icon {
            x: 3
            y: 3
            size: 30
            icon: "check"
            tint: Theme.error
            visible: root.checked
        }
    }
    contentItem: MyLabel {
        text: root.text
        color: root.textColor
        font.pixelSize: Theme.bodySize
        dropColor: "#0F2746"
        dropAlpha: root.textColor.hslLightness > 0.5 ? 0.5 : 0
        dropOffset: 2
        Accessible.ignored: true
    }
}

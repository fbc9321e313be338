import QtQuick
import Marivend.Kit

// The root of a dialog's form. Its children stand in the panel's column: give them `Layout.fillWidth`.
PhoneView {
    id: root

    required property BasePopWin dialog
    default property alias content: panel.content
    property alias title: panel.title
    readonly property alias panel: panel
    // The stage lets keys go nowhere else while this pop-up is the top one.
    readonly property Item keyScope: dialog.acceptsInput ? panel : shield

    onVisibleChanged: if (visible) entrance.restart()

    children: [
        Rectangle {
            objectName: "dim"
            // A little beyond the canvas, whose size is rounded down.
            anchors { fill: parent; margins: -2 }
            color: root.dialog.modal ? Theme.dialogDim : "transparent"

            InputShield { enabled: root.dialog.modal }
        },
        // Without the cover, still nothing goes through the panel itself.
        Item {
            x: panel.x
            y: panel.y
            width: panel.width
            height: panel.height
            visible: !root.dialog.modal

            InputShield {}
        },
        PopWinSkin {
            id: panel

            objectName: "panel"
            x: Math.round((root.width - width) / 2)
            y: Math.max(Theme.margin, Math.round((root.height - height) / 2))

            NumberAnimation on scale {
                id: entrance

                from: 0.92
                to: 1
                duration: Theme.quick
                easing.type: Easing.OutCubic
            }
        },
        InputShield {
            id: shield

            visible: !root.dialog.acceptsInput
        }
    ]
}

import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Guides

// A guide's question and its two answers.
Item {
    id: root

    required property Guide guide
    readonly property guideCard card: guide.card
    readonly property point place: card.place.on(Ui.canvas)

    objectName: card.art
    x: place.x
    y: place.y
    width: Ui.canvas.width - 2 * x
    height: panel.height

    NumberAnimation on scale { from: 0.92; to: 1; duration: Theme.quick; easing.type: Easing.OutCubic }

    InputShield {}
    // Nothing is dimmed behind a card, so a shade of its own lifts it off the screen.
    Repeater {
        model: [18, 12, 6]

        Plate {
            required property int modelData

            anchors { fill: parent; margins: -modelData }
            radius: Theme.dialogRadius + modelData
            fill: [Qt.alpha(Theme.shade, 0.2)]
        }
    }
    PopWinSkin {
        id: panel

        width: root.width
        title: root.card.title

        RowLayout {
            spacing: 22
            Layout.minimumHeight: 116

            Plate {
                implicitWidth: 104
                implicitHeight: 108
                radius: 52
                fill: Theme.lacquer
                rim: Theme.gold
                rimWidth: 4
                shadow: 4

                Icon { x: 22; y: 22; size: 60; icon: root.card.icon; tint: Theme.state }
            }
            InkLabel {
                text: root.card.text
                wrapMode: Text.Wrap
                font { pixelSize: Theme.bodySize; bold: true }
                Layout.fillWidth: true
            }
        }
        RowLayout {
            spacing: 28

            Answer { objectName: root.card.yes.name; text: root.card.yes.caption; onClicked: root.guide.answer(true) }
            Answer { objectName: root.card.no.name; text: root.card.no.caption; secondary: true; onClicked: root.guide.answer(false) }
        }
    }

    component Answer: BtnSkin1 {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }
}

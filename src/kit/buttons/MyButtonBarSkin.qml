pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Marivend.Kit

// The lacquer bar at the foot of the screen: an icon over each caption, the marked entry on a red cell.
ButtonBar {
    id: root

    // One of assets/art/icons for each caption.
    property var icons: []

    implicitHeight: Skins.buttonBarButtonSkin.height

    delegate: T.Button {
        id: entry

        required property int index
        required property string modelData
        readonly property bool selected: index === root.selectedIndex
        readonly property bool lit: selected || down

        objectName: "tab" + index
        text: modelData
        topInset: 4
        topPadding: 52
        bottomPadding: 2
        focusPolicy: Qt.NoFocus
        hoverEnabled: false
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: Skins.buttonBarButtonSkin.minimumWidth
        Accessible.role: Accessible.PageTab
        Accessible.selected: selected
        onClicked: root.selectRequested(index)

        background: Plate {
            visible: entry.lit
            fill: Theme.markedCell
            radial: true
            rim: [Theme.hairline]
            rimWidth: 1.5
            radius: 0
        }
        contentItem: SkinLabel {
            skin: Skins.buttonBarButtonSkin
            pressed: entry.lit
            text: entry.text
            color: entry.lit ? Qt.lighter(Theme.state, 1.2) : Theme.text
            dropAlpha: 0
            font.bold: entry.selected
        }

        Icon {
            x: Math.round((entry.width - width) / 2)
            y: 12
            icon: root.icons[entry.index] ?? ""
            tint: entry.lit ? Theme.state : Theme.icon
        }
        Rectangle {
            y: 18
            width: 1
            height: entry.height - 32
            visible: entry.index > 0 && !entry.lit
            color: Qt.alpha(Theme.hairline, 0.25)
        }
    }

    Plate {
        anchors.fill: parent
        fill: Theme.lacquer.map(color => Qt.darker(color, 1.25))
        radius: 0
    }
    Plate {
        width: root.width
        height: 4
        fill: Theme.gold
        radius: 0
    }
}

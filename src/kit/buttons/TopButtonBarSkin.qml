pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Marivend.Kit

// Tabs in a well, the chosen one a gold button. Longer captions get more of the width.
ButtonBar {
    id: root

    implicitHeight: Skins.buttonTopBarButtonSkin.height
    padding: 6

    delegate: T.Button {
        id: tab

        required property int index
        required property string modelData
        readonly property bool selected: index === root.selectedIndex

        objectName: "tab" + index
        text: modelData
        topInset: 6
        bottomInset: 4
        horizontalPadding: 6
        bottomPadding: 2
        focusPolicy: Qt.NoFocus
        hoverEnabled: false
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 36 + text.length * Theme.buttonSize
        Accessible.role: Accessible.PageTab
        Accessible.selected: selected
        onClicked: root.selectRequested(index)

        background: Plate {
            visible: tab.selected || tab.down
            opacity: tab.selected ? 1 : 0.25
            fill: Theme.goldButton
            rim: Theme.gold
            radius: Theme.smallRadius
            gloss: true
            shadow: 3
        }
        contentItem: SkinLabel {
            skin: Skins.buttonTopBarButtonSkin
            pressed: tab.selected || tab.down
            text: tab.text
            color: tab.selected ? Theme.goldCaption : Qt.lighter(Theme.soft, 1.15)
            dropAlpha: tab.selected ? 0.5 : 0
            font.bold: tab.selected
        }

        Rectangle {
            y: 20
            width: 1
            height: tab.height - 40
            visible: tab.index > 0 && !tab.selected && tab.index !== root.selectedIndex + 1
            color: Theme.grid
        }
    }

    Well { anchors.fill: parent }
}

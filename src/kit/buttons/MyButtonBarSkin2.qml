pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marivend.Kit

// A few large buttons side by side, the chosen one red and pressed in.
ButtonBar {
    id: root

    implicitHeight: Skins.buttonBarButtonSkin2.height

    delegate: SkinnedButton {
        required property int index
        required property string modelData

        objectName: "tab" + index
        skin: Skins.buttonBarButtonSkin2
        text: modelData
        downState: index === root.selectedIndex
        face: downState ? skin.face : Theme.jade
        leftInset: index > 0 ? Theme.gap / 2 : 0
        rightInset: index < root.captions.length - 1 ? Theme.gap / 2 : 0
        Layout.fillWidth: true
        Layout.preferredWidth: skin.minimumWidth
        Accessible.role: Accessible.PageTab
        Accessible.selected: downState
        onClicked: root.selectRequested(index)
    }
}

import QtQuick
import QtQuick.Layouts
import Marivend.Kit

// The foot of a dialog: btn_ok and btn_cancel.
RowLayout {
    id: root

    property alias okText: ok.text
    property alias okEnabled: ok.enabled
    property alias cancelText: cancel.text
    property bool cancellable: true

    signal okRequested
    signal cancelRequested

    spacing: 28
    Layout.fillWidth: true
    Layout.leftMargin: cancellable ? 0 : 100
    Layout.rightMargin: Layout.leftMargin

    BtnSkin1 {
        id: ok

        objectName: "btn_ok"
        text: "确定"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        onClicked: root.okRequested()
    }
    BtnSkin1 {
        id: cancel

        objectName: "btn_cancel"
        text: "取消"
        secondary: true
        visible: root.cancellable
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        onClicked: root.cancelRequested()
    }
}

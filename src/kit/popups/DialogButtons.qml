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
    // Ends both object names, where a screen has several dialogs of a kind.
    property string nameSuffix

    signal okRequested
    signal cancelRequested

    spacing: 28
    Layout.fillWidth: true
    Layout.leftMargin: cancellable ? 0 : 100
    Layout.rightMargin: Layout.leftMargin

    BtnSkin1 {
        id: ok

        objectName: "btn_ok" + root.nameSuffix
        text: "确定"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        onClicked: root.okRequested()
    }
    BtnSkin1 {
        id: cancel

        objectName: "btn_cancel" + root.nameSuffix
        text: "取消"
        secondary: true
        visible: root.cancellable
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        onClicked: root.cancelRequested()
    }
}

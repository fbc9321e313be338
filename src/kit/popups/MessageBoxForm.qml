import QtQuick
import QtQuick.Layouts
import Marivend.Kit

ModalCover {
    id: root

    required property MessageBox view
    readonly property bool yesNo: view.type === MessageBox.YESNO
    property real entrance

    objectName: "MessageBox"

    NumberAnimation on entrance { from: 0.92; to: 1; duration: Theme.quick; easing.type: Easing.OutCubic }

    PopWinSkin {
        objectName: "panel"
        anchors.centerIn: parent
        scale: root.panelScale * root.entrance
        title: root.view.title

        SkinAbleVGroup {
            Layout.fillWidth: true

            RichHtmlText {
                objectName: "txt"
                htmlText: root.view.message
                color: Theme.ink
                dropColor: "#070A0C"
                // Dark text bears only a trace of shadow.
                dropAlpha: 0.15
                font { pixelSize: root.view.centred ? 32 : Theme.buttonSize; bold: true }
                maximumLineCount: 12
                horizontalAlignment: root.view.centred ? Text.AlignHCenter : Text.AlignLeft
                Layout.fillWidth: true
                Layout.minimumHeight: 96
            }
        }
        SkinAbleHGroup {
            spacing: 28
            Layout.fillWidth: true
            Layout.leftMargin: second.visible ? 0 : 100
            Layout.rightMargin: Layout.leftMargin

            BtnSkin1 {
                objectName: root.yesNo ? "yesBtn" : "okayBtn"
                text: root.view.acceptCaption
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                onClicked: root.view.accept()
            }
            BtnSkin1 {
                id: second

                objectName: root.yesNo ? "noBtn" : "cancelBtn"
                text: root.view.rejectCaption
                secondary: true
                visible: root.view.type !== MessageBox.OK
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                onClicked: root.view.reject()
            }
        }
    }
}

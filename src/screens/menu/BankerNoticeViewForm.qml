import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Menu

ViewFrame {
    id: root

    required property BankerNoticeView view

    objectName: "BankerNoticeView"
    page: view
    title: "房间公告"
    topBarName: "btop"

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Banner { picture: "menu/notice"; heading: "广而告之"; note: "公告会在房间里滚动播出。" }
        Sheet {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors { fill: parent; margins: 26; topMargin: 20; bottomMargin: 30 }
                spacing: 10

                FieldCaption { icon: "notice"; text: "公告内容" }
                MyTextAreaSkin {
                    objectName: "content_c"
                    field: root.view.content
                    placeholderText: "请输入公告，播出时会连成一行"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                InkLabel {
                    objectName: "lbl_error"
                    text: root.view.outcome
                    color: root.view.refused ? Theme.error : Theme.success
                    font { pixelSize: Theme.bodySize; bold: true }
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                    Layout.preferredHeight: 36
                    Accessible.role: Accessible.AlertMessage
                }
                BtnSkin1 { objectName: "btn_send"; text: "发布公告"; Layout.fillWidth: true; onClicked: root.view.send() }
            }
        }
    }
}

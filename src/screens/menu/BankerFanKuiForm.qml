import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Menu

ViewFrame {
    id: root

    required property BankerFanKui view
    // How far the form rises while the text is typed, to stay above the keyboard. All before the text fits into this.
    readonly property real lift: 350

    objectName: "BankerFanKui"
    page: view
    title: "意见反馈"
    titleMargin: 150
    topBarName: "btop"
    actions: BtnSkin12 {
        objectName: "btn_replies"
        y: -1.5
        visible: root.view.offersReplies
        text: "客服回复"
        onClicked: root.view.showReplies()
    }

    // A tap beside the inputs puts the keyboard away, and so brings the form down again.
    MouseArea {
        anchors.fill: parent
        clip: true
        onClicked: forceActiveFocus()

        Item {
            objectName: "group"
            y: message.activeFocus ? -root.lift : 0
            width: parent.width
            height: parent.height

            Behavior on y { NumberAnimation { duration: Theme.gentle; easing.type: Easing.OutCubic } }

            Banner {
                id: banner

                width: parent.width
                picture: "menu/feedback"
                heading: "请您留言"
                note: "遇到问题或有好主意，都请告诉我们。"
            }
            Sheet {
                anchors { top: banner.bottom; topMargin: 10; bottom: letter.top; bottomMargin: 6 }
                width: parent.width

                ColumnLayout {
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 26; topMargin: 16 }
                    spacing: Theme.gap

                    FieldCaption { icon: "user"; text: "联系方式" }
                    MyTextInputSkin {
                        objectName: "phone_p"
                        visible: !message.activeFocus
                        field: root.view.contact
                        placeholderText: "选填，手机号或邮箱"
                        Layout.fillWidth: true
                        onAccepted: message.forceActiveFocus()
                    }
                }
            }
            Sheet {
                id: letter

                anchors { fill: parent; topMargin: root.lift }

                ColumnLayout {
                    anchors { fill: parent; margins: 26; topMargin: 16 }
                    spacing: Theme.gap

                    FieldCaption { icon: "edit"; text: "反馈内容" }
                    MyTextAreaSkin {
                        id: message

                        objectName: "content_c"
                        field: root.view.content
                        placeholderText: "请写下您的问题或建议"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                    BtnSkin1 {
                        objectName: "btn_bianzi3"
                        text: "提交反馈"
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.gap
                        onClicked: root.view.submit()
                    }
                }
            }
        }
    }
}

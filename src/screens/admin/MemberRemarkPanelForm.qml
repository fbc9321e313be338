import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Marivend.Kit
import Marivend.Admin

MemberPanelFrame {
    id: root

    required property MemberRemarkPanel view

    editor: view
    suffix: "2"
    hasMessage: false
    inputs: TxtBg1 {
        implicitHeight: 200
        focused: area.activeFocus
        Layout.fillWidth: true

        Flickable {
            anchors { fill: parent; margins: 4 }
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            T.TextArea.flickable: T.TextArea {
                id: area

                objectName: "txt_input2"
                implicitHeight: contentHeight + topPadding + bottomPadding
                padding: 12
                text: root.view.remark.text
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                color: Theme.ink
                selectionColor: Theme.halo
                selectedTextColor: Theme.ink
                font { family: Theme.sans; pixelSize: Theme.buttonSize }
                Accessible.name: "备注"
                onTextChanged: root.view.remark.text = text
            }
        }
        InkLabel {
            x: Theme.padding
            y: Theme.padding
            visible: area.length === 0 && area.preeditText === ""
            text: "请输入备注信息"
            color: Theme.prompt
            opacity: 0.75
            font: area.font
            Accessible.ignored: true
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Admin

// The root of a MemberPanel's form: its inputs, its message and its buttons.
DialogFrame {
    id: root

    required property MemberPanel editor
    // Ends the names of the panel and of its controls, which tells the five panels apart.
    property string suffix
    property alias inputs: column.data
    property bool hasMessage: true

    objectName: "cpn_edit" + suffix
    dialog: editor
    title: editor.title
    panel.titleName: "lbl_editTitle" + suffix

    ColumnLayout {
        id: column

        spacing: 14
    }
    MessageLine {
        objectName: "lbl_error" + root.suffix
        visible: root.hasMessage
        dialog: root.editor
        color: root.editor.messageIsHint ? Theme.softInk : root.editor.messageIsSuccess ? Theme.success : Theme.error
    }
    DialogButtons {
        nameSuffix: root.suffix
        Layout.topMargin: root.hasMessage ? 0 : Theme.gap
        onOkRequested: root.editor.confirm()
        onCancelRequested: root.editor.close()
    }
}

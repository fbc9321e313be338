import QtQuick
import QtQuick.Layouts
import Marivend.Kit

// A search input and its button. The keyboard's return key searches too.
RowLayout {
    id: root

    required property InputField field
    required property string prompt

    signal searchRequested

    spacing: Theme.gap
    Layout.fillWidth: true

    MyTextInputSkin {
        objectName: "txt_search"
        field: root.field
        placeholderText: root.prompt
        maximumLength: 32
        EnterKey.type: Qt.EnterKeySearch
        Layout.fillWidth: true
        Layout.preferredHeight: 64
        Layout.alignment: Qt.AlignTop
        onAccepted: root.searchRequested()
    }
    BtnSkin6 {
        objectName: "btn_search"
        text: "搜索"
        glyph: "search"
        onClicked: root.searchRequested()
    }
}

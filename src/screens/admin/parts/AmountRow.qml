import QtQuick
import QtQuick.Layouts
import Marivend.Kit

// A line of a dialog that takes an amount.
FormRow {
    id: root

    // The input's object name.
    property alias name: input.objectName
    required property InputField field
    property alias kind: input.kind
    property alias maximumLength: input.maximumLength

    MyTextInputSkin {
        id: input

        field: root.field
        kind: MyTextInputSkin.Decimal
        placeholderText: "0"
        Layout.fillWidth: true
        Accessible.name: root.caption
    }
}

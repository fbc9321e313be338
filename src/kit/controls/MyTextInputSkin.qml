import QtQuick
import QtQuick.Templates as T
import Marivend.Kit

// A line of input that shows and edits an InputField.
T.TextField {
    id: root

    enum Kind { Words, Secret, WholeNumber, Decimal }

    required property InputField field
    property int kind: MyTextInputSkin.Words
    // One of assets/art/icons, before the text.
    property string icon
    // The font's dots are each as wide as an ideograph, so they are drawn closer together.
    readonly property bool masked: echoMode === TextInput.Password && length > 0

    implicitWidth: 240
    implicitHeight: Theme.inputHeight
    leftPadding: icon === "" ? Theme.padding + 2 : 92
    rightPadding: Theme.padding
    verticalAlignment: TextInput.AlignVCenter
    text: field.text
    opacity: enabled ? 1 : 0.6
    color: readOnly ? Theme.softInk : Theme.ink
    selectionColor: Theme.halo
    selectedTextColor: Theme.ink
    font { family: Theme.sans; pixelSize: Theme.buttonSize; letterSpacing: masked ? -10 : 0 }
    selectByMouse: true
    activeFocusOnPress: !readOnly
    activeFocusOnTab: !readOnly
    hoverEnabled: false
    echoMode: kind === MyTextInputSkin.Secret ? TextInput.Password : TextInput.Normal
    passwordCharacter: "•"
    validator: kind === MyTextInputSkin.WholeNumber || kind === MyTextInputSkin.Decimal ? digits : null
    inputMethodHints: kind === MyTextInputSkin.WholeNumber ? Qt.ImhDigitsOnly
                    : kind === MyTextInputSkin.Decimal ? Qt.ImhFormattedNumbersOnly
                    : Qt.ImhNoAutoUppercase
    Accessible.name: placeholderText
    onTextEdited: field.text = text

    background: TxtBg1 {
        focused: root.activeFocus

        Icon {
            x: 22
            anchors.verticalCenter: parent.verticalCenter
            size: 38
            icon: root.icon
            tint: Theme.faceBlue
        }
        Rectangle {
            x: 74
            anchors.verticalCenter: parent.verticalCenter
            width: 1.5
            height: 34
            visible: root.icon !== ""
            color: Theme.ivoryLine
        }
    }

    InkLabel {
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height
        visible: root.length === 0 && root.preeditText === ""
        text: root.placeholderText
        color: Theme.prompt
        opacity: 0.75
        font: root.font
        horizontalAlignment: root.horizontalAlignment
        Accessible.ignored: true
    }
    RegularExpressionValidator {
        id: digits

        regularExpression: root.kind === MyTextInputSkin.Decimal ? /[0-9]{0,12}(\.[0-9]{0,2})?/ : /[0-9]{0,12}/
    }
    Connections {
        function onFocusRequested() {
            root.forceActiveFocus();
        }

        target: root.field
    }
}

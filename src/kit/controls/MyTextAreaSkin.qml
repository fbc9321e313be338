import QtQuick
import QtQuick.Templates as T
import Marivend.Kit

// Several lines of plain input that show and edit an InputField. They scroll once they outgrow the box.
FocusScope {
    id: root

    required property InputField field
    property alias placeholderText: area.placeholderText
    readonly property alias text: area.text

    implicitWidth: 240
    implicitHeight: 3 * Theme.inputHeight

    TxtBg1 {
        anchors.fill: parent
        focused: root.activeFocus
    }
    Flickable {
        id: scroller

        anchors { fill: parent; margins: 4 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        T.TextArea.flickable: T.TextArea {
            id: area

            implicitHeight: contentHeight + topPadding + bottomPadding
            padding: Theme.padding - 2
            topPadding: Theme.gap
            bottomPadding: Theme.gap
            focus: true
            text: root.field.text
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Theme.ink
            selectionColor: Theme.halo
            selectedTextColor: Theme.ink
            font { family: Theme.sans; pixelSize: Theme.buttonSize }
            hoverEnabled: false
            Accessible.name: placeholderText
            onTextChanged: root.field.text = text

            InkLabel {
                x: area.leftPadding
                y: area.topPadding
                width: area.width - 2 * x
                visible: area.length === 0 && area.preeditText === ""
                text: area.placeholderText
                color: Theme.prompt
                opacity: 0.75
                font: area.font
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
    }
    ScrollMark {
        anchors { top: scroller.top; bottom: scroller.bottom; right: scroller.right }
        flickable: scroller
    }
    Connections {
        function onFocusRequested() {
            area.forceActiveFocus();
        }

        target: root.field
    }
}

import QtQuick
import Marivend.Kit

// Minus, the value, plus. A button steps when it goes down, and keeps stepping while it is held.
Item {
    id: root

    required property NumberSelectter stepper
    property color numColor: Theme.ink

    implicitWidth: 240
    implicitHeight: minus.height
    Accessible.role: Accessible.SpinBox

    TxtBg1 {
        anchors { fill: parent; leftMargin: 20; rightMargin: 20; topMargin: 3; bottomMargin: 6 }
        rimWidth: 1.5
    }
    BtnSkinZF {
        id: minus

        objectName: "btn_f"
        text: "减少"
        glyph: "minus"
        autoRepeat: true
        onPressed: root.stepper.stepNum(false)
    }
    InkLabel {
        objectName: "lbl_num"
        anchors { left: minus.right; right: plus.left; top: parent.top; bottom: parent.bottom; margins: 4; topMargin: 0 }
        text: root.stepper.text
        color: root.numColor
        font { pixelSize: Theme.buttonSize; bold: true }
        horizontalAlignment: Text.AlignHCenter
    }
    BtnSkinZF {
        id: plus

        objectName: "btn_z"
        anchors.right: parent.right
        text: "增加"
        glyph: "plus"
        autoRepeat: true
        onPressed: root.stepper.stepNum(true)
    }
}

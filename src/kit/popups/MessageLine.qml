import QtQuick
import QtQuick.Layouts
import Marivend.Kit

// A dialog's message. It keeps its room while empty, so that the buttons never move under the finger.
InkLabel {
    required property BasePopWin dialog

    objectName: "lbl_error"
    text: dialog.message
    color: dialog.messageIsSuccess ? Theme.success : Theme.error
    font { pixelSize: Theme.bodySize; bold: true }
    horizontalAlignment: Text.AlignHCenter
    Layout.fillWidth: true
    Layout.preferredHeight: 32
    Accessible.role: Accessible.AlertMessage
}

import QtQuick
import Marivend.Kit

// A row's win or loss as the button that leads to what lies behind it. It takes the last column.
BtnSkin4 {
    required property ListFrame frame
    required property real sign
    readonly property color amountColor: Theme.amountColor(sign, Theme.ink)

    objectName: "btn_result"
    x: (frame.edges[frame.columns.length - 1] ?? 0) + Theme.padding
    y: Math.round((Theme.rowHeight - height) / 2) + 1
    width: (frame.edges[frame.columns.length] ?? 0) - x - Theme.gap / 2
    // The skin lets the ivory shine through its caption, which would leave these colours pale.
    textColor: Qt.hsva(amountColor.hsvHue, 1, amountColor.hsvValue * 0.85, 1)
}

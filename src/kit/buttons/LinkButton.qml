import QtQuick
import QtQuick.Templates as T
import Marivend.Kit

// Underlined words that can be tapped.
T.Button {
    id: root

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 60
    horizontalPadding: Theme.padding
    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    Accessible.role: Accessible.Link

    contentItem: UnderLineLabel {
        text: root.text
        color: root.enabled ? Theme.state : Theme.disabled[0]
        opacity: root.down ? 0.6 : 1
        font.pixelSize: Theme.bodySize
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true
    }
}

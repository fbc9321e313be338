import QtQuick
import Marivend.Kit

Well {
    id: root

    required property NetWordAlert view

    objectName: "NetWordAlert"
    x: Math.floor((parent.width - width * scale) / 2)
    y: parent.height - 80 * scale
    width: 300
    height: 50
    scale: parent.width / 640
    transformOrigin: Item.TopLeft
    radius: height / 2

    MyLabel {
        objectName: "lbl_msg"
        anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
        text: root.view.text
        font.pixelSize: 24
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.AlertMessage
    }
    NumberAnimation {
        id: fade

        target: root
        property: "opacity"
        from: 1
        to: 0
        duration: root.view.fadeDuration
    }
    Connections {
        function onShown() {
            fade.restart();
        }

        target: root.view
    }
}

import QtQuick
import Marivend.App
import Marivend.Kit

PhoneView {
    id: root

    required property Backdrop view

    objectName: "Backdrop"

    // Drawn for the widest and the tallest canvas at once; the window crops it.
    Art {
        objectName: "img_bg"
        x: Math.round((root.width - width) / 2)
        width: 720
        height: 1136
        name: root.view.inGame ? "backdrop/felt" : "backdrop/night"
    }
    Item {
        anchors.fill: parent
        visible: !root.view.inGame

        Art { x: -58; width: 240; height: 280; name: "login/lantern" }
        Art { x: root.width - 182; width: 240; height: 280; name: "login/lantern" }
        Art {
            x: Math.round((root.width - width) / 2)
            y: root.height - height + 1
            width: 720
            height: 124
            name: "login/sea"
        }
    }
}

import QtQuick
import Marivend.App
import Marivend.Kit

PhoneView {
    id: root

    required property GameFace view

    objectName: "GameFace"

    Item {
        objectName: "viewHost"
        width: root.width
        height: root.height - (bar.captions.length > 0 ? bar.height : 0)
    }
    MyButtonBarSkin {
        id: bar

        objectName: "BottomButtonBar"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: captions.length > 0
        captions: root.view.bottomBar.captions
        icons: root.view.bottomBar.icons
        selectedIndex: root.view.bottomBar.selectedIndex
        onSelectRequested: index => root.view.bottomBar.choose(index)
    }
}

import QtQuick
import Marivend.Kit
import Marivend.Room

ViewFrame {
    required property PlayerGameView view

    objectName: "PlayerGameView"
    page: view
    title: "鱼虾蟹"
}

import QtQuick
import Marivend.Kit
import Marivend.Room

ViewFrame {
    required property BankerGameView view

    objectName: "BankerGameView"
    page: view
    title: "鱼虾蟹"
}

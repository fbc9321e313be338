import QtQuick
import Marivend.Kit
import Marivend.Records

ViewFrame {
    required property PlayerCaiWuView view

    objectName: "PlayerCaiWuView"
    page: view
    title: "鱼虾蟹"
}

import QtQuick
import Marivend.Kit
import Marivend.Records

ViewFrame {
    required property BankerLookPlayerCaiWuView view

    objectName: "BankerLookPlayerCaiWuView"
    page: view
    title: "鱼虾蟹"
}

import QtQuick
import Marivend.Kit
import Marivend.Records

ViewFrame {
    required property BankerCaiWuView view

    objectName: "BankerCaiWuView"
    page: view
    title: "鱼虾蟹"
}

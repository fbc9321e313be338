import QtQuick
import Marivend.Kit
import Marivend.Admin

ViewFrame {
    required property BankerGameSettingView view

    objectName: "BankerGameSettingView"
    page: view
    title: "鱼虾蟹"
}

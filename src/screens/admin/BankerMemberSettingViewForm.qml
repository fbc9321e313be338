import QtQuick
import Marivend.Kit
import Marivend.Admin

ViewFrame {
    required property BankerMemberSettingView view

    objectName: "BankerMemberSettingView"
    page: view
    title: "鱼虾蟹"
}

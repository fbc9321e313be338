import QtQuick
import Marivend.Kit
import Marivend.Admin

ViewFrame {
    required property BankerMemberManageView view

    objectName: "BankerMemberManageView"
    page: view
    title: "鱼虾蟹"
}

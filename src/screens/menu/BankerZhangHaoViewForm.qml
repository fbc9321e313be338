import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Menu

ViewFrame {
    id: root

    required property BankerZhangHaoView view

    objectName: "BankerZhangHaoView"
    page: view
    title: "账号信息"

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Banner {
            picture: "menu/account"
            headingName: "lbl_un"
            heading: root.view.account
            note: "房主账号"
            trailingWidth: 130

            BannerFact { name: "lbl_huiyuan"; caption: "玩家人数"; text: root.view.memberCount }
        }
        MainFigure { name: "lbl_total"; caption: "总输赢"; text: root.view.total }
        RowLayout {
            spacing: Theme.gap

            Figure { name: "lbl_zZC"; icon: "plus"; caption: "赢得分数"; text: root.view.won }
            Figure { name: "lbl_fZC"; icon: "minus"; caption: "输掉分数"; text: root.view.lost }
        }
        Figure { name: "lbl_mgg"; icon: "account"; caption: "剩余信用分数"; text: root.view.credit }
    }
}

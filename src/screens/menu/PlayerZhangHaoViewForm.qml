import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Menu

ViewFrame {
    id: root

    required property PlayerZhangHaoView view

    objectName: "PlayerZhangHaoView"
    page: view
    title: "账号信息"

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Banner {
            picture: "menu/account"
            headingName: "lbl_un"
            heading: root.view.account
            note: "玩家账号"
            trailingWidth: 130

            BannerFact { name: "lbl_pun"; caption: "所属房主"; text: root.view.banker }
        }
        MainFigure { name: "lbl_g"; caption: "可用分数"; text: root.view.usableScore }
        RowLayout {
            spacing: Theme.gap

            Figure { name: "lbl_gg"; icon: "account"; caption: "信用分数"; text: root.view.credit }
            Figure { name: "lbl_total"; icon: "trend"; caption: "输赢分数"; text: root.view.score }
        }
        RowLayout {
            spacing: Theme.gap
            Layout.fillHeight: false

            Base { name: "lbl_sp"; caption: "单一基数"; faces: [1]; text: root.view.singleBase }
            Base { name: "lbl_mp"; caption: "串Q基数"; faces: [1, 2]; text: root.view.pairBase }
            Base { name: "lbl_bp"; caption: "爆Q基数"; faces: [1, 1, 2]; text: root.view.blastBase }
        }
        MyLabel {
            text: "可用分数 = 信用分数 + 输赢分数；基数为 -1.00 时按房间的基数计算"
            color: Theme.soft
            font.pixelSize: 20
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
    }

    component Base: IvoryTile {
        id: tile

        property alias name: label.objectName
        property alias caption: captionLabel.text
        property alias faces: dice.faces
        property alias text: label.text

        hairline: Qt.alpha(Theme.ivoryLine, 0.8)
        Layout.fillWidth: true
        Layout.preferredHeight: 216

        DiceRow { id: dice; anchors.horizontalCenter: parent.horizontalCenter; y: 28; size: 52 }
        InkLabel {
            id: captionLabel

            anchors.horizontalCenter: parent.horizontalCenter
            y: 96
            font { pixelSize: Theme.bodySize; bold: true }
        }
        InkLabel {
            id: label

            x: Theme.padding
            y: 132
            width: tile.width - 2 * x
            color: Theme.chipFigure
            font { pixelSize: 42; bold: true }
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Login

// The trial chooser, which lies over the login screen.
Item {
    id: root

    required property InitFace view

    objectName: "Tourist_player"

    Rectangle {
        anchors { fill: parent; margins: -2 }
        color: Qt.alpha("black", 0.6)

        InputShield {}
    }
    PopWinSkin {
        x: Math.round((root.width - width) / 2)
        y: Math.round((root.height - height) / 2)
        title: "游客试玩"
        spacing: 18

        InkLabel {
            text: "无需账号，选择身份即可体验"
            font { pixelSize: Theme.buttonSize; bold: true }
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 28

            Role {
                picture: "table/cup"
                pictureSize: Qt.size(120, 130)
                description: "坐庄开局\n观看全场下分"

                BtnSkin1 {
                    objectName: "btn_Banker"
                    text: "房主试玩"
                    Layout.fillWidth: true
                    onClicked: root.view.tryAsBanker()
                }
            }
            Role {
                picture: "faces/yu"
                pictureSize: Qt.size(140, 140)
                description: "挑选筹码\n下分试试手气"

                BtnSkin1 {
                    objectName: "btn_Player"
                    text: "玩家试玩"
                    Layout.fillWidth: true
                    onClicked: root.view.tryAsPlayer()
                }
            }
        }
        BtnSkin9 {
            objectName: "fanhung"
            text: "返回"
            Layout.preferredWidth: 200
            Layout.alignment: Qt.AlignHCenter
            onClicked: root.view.showTrialChooser(false)
        }
    }

    component Role: ColumnLayout {
        property alias picture: art.name
        property alias pictureSize: art.drawnSize
        property alias description: words.text

        spacing: 12
        Layout.preferredWidth: 234

        Plate {
            fill: Theme.win
            radial: true
            rim: Theme.gold
            hairline: Theme.ivoryLine
            Layout.fillWidth: true
            Layout.preferredHeight: 180

            Art { anchors.centerIn: parent; width: 170; height: 170; name: "ornament/rays" }
            Art { id: art; anchors.centerIn: parent; width: drawnSize.width; height: drawnSize.height }
        }
        InkLabel {
            id: words

            font.pixelSize: 24
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
    }
}

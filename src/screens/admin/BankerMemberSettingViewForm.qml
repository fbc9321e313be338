pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Admin

ViewFrame {
    id: root

    required property BankerMemberSettingView view
    readonly property memberTexts member: view.member

    objectName: "BankerMemberSettingView"
    page: view
    title: view.title

    component Edit: EditButton {
        required property int type

        onClicked: root.view.edit(type)
    }
    // A tray of one width for one to three dice, so that the values beside them line up.
    component Dice: Plate {
        property alias dice: picture.dice

        implicitWidth: 152
        implicitHeight: 60
        fill: Theme.plaque
        rim: Theme.wellRim
        rimWidth: 1.5
        Layout.rightMargin: 4

        WinningThrow {
            id: picture

            anchors.centerIn: parent
            dice: 1
        }
    }
    component Line: SettingRow {
        Layout.minimumHeight: Theme.rowHeight
    }
    component Link: BtnSkin4 {
        textAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 68
    }

    Flickable {
        id: scroller

        // From the guide's last step until the user scrolls, the end stays in view when the window is resized.
        property bool heldAtEnd: false

        function showEnd() {
            heldAtEnd = true;
            contentY = contentHeight - height;
        }

        objectName: "cpn_scroller"
        anchors.fill: parent
        clip: true
        contentHeight: groups.height
        boundsBehavior: Flickable.DragOverBounds
        onHeightChanged: if (heldAtEnd) showEnd()
        onMovementStarted: heldAtEnd = false

        ColumnLayout {
            id: groups

            objectName: "cpn_scg"
            width: scroller.width
            height: 1392
            spacing: Theme.gap

            LacquerPanel {
                implicitHeight: 176
                Layout.fillWidth: true

                Medallion {
                    x: 26
                    y: 20
                    icon: "user"
                    size: 112
                    rimWidth: 4
                    fill: root.view.stopped ? Theme.disabled : Theme.plaque
                }
                Plate {
                    x: 34
                    y: 120
                    width: 96
                    height: 36
                    fill: root.view.stopped ? Theme.disabled : Theme.jade
                    rim: Theme.gold
                    rimWidth: 2
                    radius: 18

                    MyLabel {
                        objectName: "lbl_state"
                        anchors.centerIn: parent
                        text: root.view.stopped ? "已停用" : "正常"
                        dropOffset: 2
                        font { pixelSize: Theme.captionSize; bold: true }
                    }
                }
                ColumnLayout {
                    anchors { fill: parent; margins: 9; leftMargin: 160; rightMargin: 20 }
                    spacing: 0

                    SettingRow {
                        Reading { objectName: "lbl_un"; caption: "账号"; captionColor: Theme.softOnLacquer; text: root.member.account }
                        Edit { objectName: "btn_ps"; text: "重置密码"; implicitWidth: 144; type: BankerMemberSettingView.Password }
                    }
                    SettingRule { color: Qt.alpha(Theme.hairline, 0.35) }
                    SettingRow {
                        Reading { objectName: "lbl_nn"; caption: "昵称"; captionColor: Theme.softOnLacquer; text: root.member.nickname }
                        Edit { objectName: "btn_nn"; text: "修改昵称"; implicitWidth: 144; type: BankerMemberSettingView.Nickname }
                    }
                }
            }
            SettingGroup {
                icon: "finance"
                title: "分数"

                Line {
                    objectName: "cpn_credit"

                    Medallion { icon: "crown" }
                    Reading { objectName: "lbl_gg"; caption: "信用分数"; text: root.member.credit }
                    Edit { objectName: "btn_gg"; subject: "信用分数"; type: BankerMemberSettingView.Credit }
                }
                SettingRule {}
                Line {
                    objectName: "cpn_score"

                    Medallion { icon: "finance" }
                    Reading { objectName: "lbl_zc"; caption: "当前分数"; text: root.member.score }
                    Reading { objectName: "lbl_ug"; caption: "可用分数"; text: root.member.usableScore }
                    Edit { objectName: "btn_zc"; text: "还取"; type: BankerMemberSettingView.Score }
                }
            }
            SettingGroup {
                objectName: "cpn_limits"
                icon: "hand"
                title: "下分限额"

                Line {
                    Dice { dice: 1 }
                    Reading { objectName: "lbl_sb"; caption: "单一下分"; text: root.member.singleLimits }
                    Edit { objectName: "btn_sb"; subject: "单一下分"; type: BankerMemberSettingView.SingleLimits }
                }
                SettingRule {}
                Line {
                    Dice { dice: 2 }
                    Reading { objectName: "lbl_mb"; caption: "串Q下分"; text: root.member.pairLimits }
                    Edit { objectName: "btn_mb"; subject: "串Q下分"; type: BankerMemberSettingView.PairLimits }
                }
            }
            SettingGroup {
                objectName: "cpn_bases"
                icon: "dice"
                title: "个人基数"

                Line {
                    Dice { dice: 1 }
                    Reading { objectName: "lbl_sp"; caption: "单一基数"; text: root.member.singleBase }
                    Edit { objectName: "btn_sp"; subject: "单一基数"; type: BankerMemberSettingView.SingleBase }
                }
                SettingRule {}
                Line {
                    Dice { dice: 2 }
                    Reading { objectName: "lbl_mp"; caption: "串Q基数"; text: root.member.pairBase }
                    Edit { objectName: "btn_mp"; subject: "串Q基数"; type: BankerMemberSettingView.PairBase }
                }
                SettingRule {}
                Line {
                    Dice { dice: 3 }
                    Reading { objectName: "lbl_bp"; caption: "爆Q基数"; text: root.member.blastBase }
                    Edit { objectName: "btn_bp"; subject: "爆Q基数"; type: BankerMemberSettingView.BlastBase }
                }
            }
            SettingGroup {
                icon: "edit"
                title: "备注"
                Layout.fillHeight: true

                SettingRow {
                    Layout.fillHeight: true

                    MyLabel {
                        objectName: "lbl_rm"
                        text: root.member.remark
                        color: root.member.hasRemark ? Theme.text : Theme.soft
                        dropAlpha: 0
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        font.pixelSize: Theme.bodySize
                        Layout.fillWidth: true
                    }
                    Edit { objectName: "btn_rm"; subject: "备注"; type: BankerMemberSettingView.Remark }
                }
            }
            SettingGroup {
                objectName: "cpn_account"
                icon: "account"
                title: "记录与账号"

                SettingRow {
                    Layout.topMargin: Theme.gap

                    Link { objectName: "btn_dongtai"; text: "资料动态"; onClicked: root.view.openChangeLog() }
                    Link { objectName: "btn_caiwu"; text: "输赢统计"; onClicked: root.view.openStatistics() }
                }
                SettingRow {
                    Layout.topMargin: 4
                    Layout.bottomMargin: 10

                    BtnSkin1 {
                        objectName: "btn_ba"
                        text: root.view.stopped ? "启用" : "停用"
                        secondary: true
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        onClicked: root.view.stopOrEnable()
                    }
                    BtnSkin1 {
                        objectName: "btn_delete"
                        text: "删除"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        onClicked: root.view.deleteMember()
                    }
                }
            }
        }
    }
    ScrollMark {
        anchors { top: parent.top; bottom: parent.bottom; left: parent.right }
        flickable: scroller
    }
    Connections {
        function onScrollToMiddleRequested() {
            scroller.contentY = 300;
        }

        function onScrollToEndRequested() {
            scroller.showEnd();
        }

        target: root.view
    }
}

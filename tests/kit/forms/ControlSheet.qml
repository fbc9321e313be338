import QtQuick
import Marivend.Kit

// Every control but the push buttons.
PhoneView {
    id: root

    required property BroadCastMarquee marquee
    required property RowModel rows
    required property RowModel noRows
    required property ToggleSwitchMC on
    required property ToggleSwitchMC held

    Art { anchors.fill: parent; name: "backdrop/felt" }
    BaseTop {
        title: "历史记录"
        titleMargin: 167
        back: "返回"

        BtnSkin12 { x: parent.width - width - 10; y: Theme.margin; text: "客服回复" }
    }
    Flow {
        id: flow

        anchors { fill: parent; margins: Theme.margin; topMargin: 94 }
        spacing: Theme.gap

        TopButtonBarSkin { width: flow.width; captions: ["今日玩家", "本周", "上周", "本月", "开奖", "交接"]; selectedIndex: 1 }
        MyButtonBarSkin2 { width: flow.width; captions: ["赢家", "输家"] }
        BroadCastMarqueeForm { width: flow.width; marquee: root.marquee }
        MyTextInputSkin { width: 308; field: InputField {} icon: "user"; placeholderText: "请输入账号" }
        MyTextInputSkin { width: 308; field: InputField { text: "secret" } icon: "lock"; kind: MyTextInputSkin.Secret }
        MyTextInputSkin { objectName: "focused"; width: 168; field: InputField { text: "99999999" } }
        MyTextInputSkin { width: 100; field: InputField { text: "只读" } readOnly: true }
        MyTextInputSkin { width: 100; field: InputField { text: "停用" } enabled: false }
        MyTextAreaSkin { width: 232; height: Theme.inputHeight; field: InputField {} placeholderText: "多行输入" }
        ToggleSwitchMCForm { toggle: ToggleSwitchMC {} }
        ToggleSwitchMCForm { toggle: root.on }
        ToggleSwitchMCForm { toggle: root.held }
        DieFace { face: 1; size: 54 }
        DieFace { size: 54 }
        NumberSelectterForm { width: 220; stepper: NumberSelectter {} }
        NumberSelectterForm { width: 220; stepper: NumberSelectter {} enabled: false }
        ToggleSwitchMCForm { toggle: root.on; enabled: false }
        CbSkin1 { width: 160; text: "记住密码"; checked: true }
        CbSkin1 { width: 110; text: "周一" }
        CbSkin1 { width: 110; text: "停用"; checked: true; enabled: false }
        MyLabel { height: 36; text: "标签" }
        UnderLineLabel { height: 36; text: "小陈 -450" }
        SkinAbleGroup {
            width: 308
            height: 56
            bgClass: "ornament/paper"

            RichHtmlText { anchors.centerIn: parent; color: Theme.ink; dropAlpha: 0; htmlText: '<b>客服</b> <font color="#C81F24">已回复</font>' }
        }
        LacquerPanel {
            width: 308
            height: 56

            MyLabel { anchors { fill: parent; margins: 12 } text: "很长的文字先缩小再省略而绝不会越出自己的框" }
        }
        ListFrame {
            id: table

            width: 400
            height: 166
            rows: root.rows
            columns: [{ title: "日期", share: 1 }, { title: "下分", share: 1, align: Text.AlignRight }]
            delegate: ListRow {
                id: row

                required property string day

                ListCell { frame: table; column: 0; text: row.day }
                ListCell { frame: table; column: 1; text: "99,999,999" }
            }
        }
        ListFrame { width: 216; height: 166; rows: root.noRows }
    }
    MyButtonBarSkin {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        captions: ["玩家管理", "游戏设置", "游戏房间", "历史记录", "功能"]
        icons: ["members", "settings", "room", "history", "functions"]
        selectedIndex: 3
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit

// Every push button up, pressed and disabled.
PhoneView {
    Art { anchors.fill: parent; name: "backdrop/felt" }
    Column {
        x: Theme.padding
        y: Theme.margin
        spacing: 4

        States { BtnSkin1 { text: "确定" } }
        States { BtnSkin1 { text: "取消"; secondary: true } }
        Row {
            States { pitch: 100; BtnSkin2 { text: "保存" } }
            States { pitch: 105; BtnSkin3 { glyph: "chevron-left" } }
        }
        States { BtnSkin4 { text: "+1,150" } }
        Row {
            States { pitch: 100; BtnSkin5 { text: "修改" } }
            States { pitch: 104; BtnSkin7 { text: "详情" } }
        }
        States { BtnSkin6 { text: "获取问题" } }
        States { BtnSkin8 { text: "查看记录" } }
        States { BtnSkin9 { text: "全部清除" } }
        States { BtnSkin11 { text: "本周" } }
        States { BtnSkin12 { text: "客服回复" } }
        Row {
            States { pitch: 58; BtnSkinZF { glyph: "plus" } }
            States { pitch: 62; DeleteBtn {} }
            States { pitch: 84; LinkButton { text: "注册" } }
        }
        States { LoginBtnSkin1 { width: 190; text: "登录" } }
        States { LoginBtnSkin2 { width: 190; text: "游客试玩" } }
    }

    component States: Item {
        id: row

        default property Component button
        property real pitch: 204

        width: 3 * pitch
        height: childrenRect.height
        Component.onCompleted: [{}, { down: true }, { enabled: false }].forEach(
            (state, i) => button.createObject(row, Object.assign({ x: i * pitch }, state)))
    }
}

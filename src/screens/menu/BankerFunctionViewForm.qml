import QtQuick
import Marivend.Menu

MenuFrame {
    id: root

    required property BankerFunctionView view

    objectName: "BankerFunctionView"
    menu: view
    role: "房主"
    upperRow: [
        MenuTile {
            objectName: "btn_accounts"
            visible: !root.view.trial
            upState: "menu/account"
            text: "账号信息"
            hint: "输赢与信用"
            onClicked: root.view.showAccount()
        },
        MenuTile {
            objectName: "btn_marquee"
            visible: !root.view.trial
            upState: "menu/notice"
            text: "房间公告"
            hint: "告知全场玩家"
            onClicked: root.view.showNotice()
        },
        MenuTile {
            objectName: "btn_help"
            upState: "menu/rules"
            text: "游戏规则"
            hint: "玩法与开房"
            onClicked: root.view.showRules()
        }
    ]
    lowerRow: [
        MenuTile {
            objectName: "btn_suggest"
            upState: "menu/feedback"
            text: "意见反馈"
            hint: "联系客服"
            onClicked: root.view.showFeedback()
        },
        MenuTile {
            objectName: "btn_changePassword"
            upState: "menu/password"
            text: "修改密码"
            hint: "保护账号安全"
            onClicked: root.view.changePassword()
        },
        MenuTile {
            objectName: "btn_loginout"
            upState: "menu/switch-account"
            text: "更换账号"
            hint: "返回登录"
            onClicked: root.view.changeAccount()
        }
    ]
}

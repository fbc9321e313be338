import QtQuick
import Marivend.Menu

MenuFrame {
    id: root

    required property PlayerFunctionView view

    objectName: "PlayerFunctionView"
    menu: view
    role: "玩家"
    upperRow: [
        MenuTile {
            objectName: "btn_accountInfo"
            upState: "menu/account"
            text: "账号信息"
            hint: "分数与基数"
            onClicked: root.view.showAccount()
        },
        MenuTile {
            objectName: "btn_finance"
            visible: !root.view.trial
            upState: "menu/finance"
            text: "历史记录"
            hint: "每日输赢明细"
            onClicked: root.view.showFinance()
        },
        MenuTile {
            objectName: "btn_gameHelp"
            upState: "menu/rules"
            text: "游戏规则"
            hint: "玩法与算分"
            onClicked: root.view.showRules()
        }
    ]
    lowerRow: [
        MenuTile {
            objectName: "btn_opinion"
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
            objectName: "btn_changeAccount"
            upState: "menu/switch-account"
            text: "更换账号"
            hint: "返回登录"
            onClicked: root.view.changeAccount()
        }
    ]
}

pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Login

PhoneView {
    id: root

    required property InitFace view

    objectName: "InitFace"

    Logo {
        // It draws back to leave the hint a place of its own.
        y: root.view.showsMemberHint ? 2 : root.view.showsForm ? 58 : 135
        scale: root.view.showsMemberHint ? 0.5 : 1
        transformOrigin: Item.Top

        Behavior on scale { NumberAnimation { duration: 1000; easing.type: Easing.OutQuad } }
        Behavior on y { NumberAnimation { duration: 1000; easing.type: Easing.OutQuad } }
    }
    MyLabel {
        objectName: "lbl_state"
        anchors { left: parent.left; right: parent.right; margins: 24 }
        y: 580
        visible: !root.view.showsForm
        text: root.view.stateText
        color: Theme.skyText
        font.pixelSize: Theme.bodySize
        horizontalAlignment: Text.AlignHCenter
    }
    Item {
        id: form

        objectName: "cpn_login"
        x: Math.round((root.width - width) / 2)
        y: 420 + Math.round((root.height - 960) * 0.4)
        width: 484
        height: 410
        visible: root.view.showsForm
        opacity: visible ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 1000; easing.type: Easing.OutQuad } }

        MyTextInputSkin {
            objectName: "txt_un"
            width: form.width
            visible: root.view.showsInputs
            field: root.view.account
            icon: "user"
            placeholderText: "请输入账号"
            onAccepted: root.view.finishAccount()
        }
        MyTextInputSkin {
            objectName: "txt_pw"
            y: 84
            width: form.width
            visible: root.view.showsInputs
            field: root.view.password
            kind: MyTextInputSkin.Secret
            icon: "lock"
            placeholderText: "请输入密码"
            onAccepted: root.view.logIn()
        }
        CbSkin1 {
            objectName: "saveCBox"
            x: 2
            y: 170
            text: "记住密码"
            textColor: Theme.skyText
            checked: root.view.remembers
            onToggled: root.view.setRemembers(checked)
        }
        MyLabel {
            objectName: "lbl_error"
            x: -40
            y: 212
            width: form.width + 80
            height: 38
            text: root.view.errorText
            color: Theme.warning
            font.pixelSize: 24
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.AlertMessage
        }
        LoginBtnSkin1 {
            objectName: "btn_login"
            y: 256
            width: 234
            text: "登录"
            font.letterSpacing: 8
            onClicked: root.view.logIn()
        }
        LoginBtnSkin2 {
            objectName: "btn_touristLogin"
            x: form.width - width
            y: 256
            width: 234
            text: "游客试玩"
            onClicked: root.view.showTrialChooser(true)
        }
        LinkButton {
            objectName: "lbl_zhuCe"
            y: 346
            width: 234
            text: "注册房主"
            onClicked: root.view.openRegistration()
        }
        Art {
            x: (form.width - width) / 2
            y: 372
            width: 12
            height: 12
            name: "ornament/diamond"
        }
        LinkButton {
            objectName: "lbl_findPw"
            x: form.width - width
            y: 346
            width: 234
            text: "找回密码"
            onClicked: root.view.openRecovery()
        }
    }
    MyLabel {
        objectName: "lbl_versionNumber"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
        text: root.view.versionText
        color: Theme.skyText
        font.pixelSize: Theme.captionSize
    }
    Lazy {
        anchors.fill: parent
        active: root.view.showsMemberHint

        Callout {
            objectName: "init1"
            width: root.width - 120
            opacity: form.opacity
            title: "体验玩家账号"
            text: "输入您添加的玩家账号和密码，就能以玩家的身份进入自己的房间。"
            place: Qt.point(60, 180)
            target: Qt.rect(form.x, form.y, form.width, Theme.inputHeight)
        }
    }
    Lazy {
        active: root.view.showsTrialChooser

        Tourist_View { width: root.width; height: root.height; view: root.view }
    }
}

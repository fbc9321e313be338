pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Login

DialogFrame {
    id: root

    required property Register view

    objectName: "Register"
    dialog: view
    title: "房主账号注册"

    MyTextInputSkin {
        objectName: "txt_un"
        field: root.view.account
        icon: "user"
        placeholderText: "账号，至少2位"
        Layout.fillWidth: true
    }
    MyTextInputSkin {
        objectName: "txt_ps1"
        field: root.view.password
        kind: MyTextInputSkin.Secret
        icon: "lock"
        placeholderText: "密码，至少6位"
        Layout.fillWidth: true
    }
    MyTextInputSkin {
        objectName: "txt_ps2"
        field: root.view.repetition
        kind: MyTextInputSkin.Secret
        icon: "lock"
        placeholderText: "再次输入密码"
        Layout.fillWidth: true
    }
    FormRow {
        caption: "设置安全问题"
        captionWidth: 328

        MCLoader {
            id: securitySwitch

            objectName: "mcl"
            source: ToggleSwitchMCForm {
                objectName: "cpn_toggleswitch"
                toggle: root.view.securitySwitch
                Accessible.name: "设置安全问题"
            }
        }
    }
    // In the room that the question will take, so that it hides nothing.
    Item {
        objectName: "cpn_guide"
        visible: root.view.showsGuide
        Layout.fillWidth: true
        Layout.preferredHeight: hint.yBelow + hint.height

        Callout {
            id: hint

            objectName: "RegirstBanker"
            width: parent.width
            margin: 0
            inDialog: true
            title: "建议打开"
            text: "忘记密码时，答对安全问题就能找回。"
            target: Qt.rect(securitySwitch.x, -securitySwitch.height - root.panel.spacing, securitySwitch.width, securitySwitch.height)
        }
    }
    Item {
        objectName: "cpn_question"
        visible: root.view.unfolded > 0
        clip: true
        Layout.fillWidth: true
        Layout.preferredHeight: 135 * root.view.unfolded

        MyTextInputSkin {
            objectName: "txt_question"
            width: parent.width
            height: 62
            field: root.view.question
            icon: "question"
            placeholderText: "安全问题"
        }
        MyTextInputSkin {
            objectName: "txt_answer"
            y: 73
            width: parent.width
            height: 62
            field: root.view.answer
            icon: "key"
            placeholderText: "问题的答案"
        }
    }
    MessageLine { dialog: root.view }
    DialogButtons {
        okText: "注册"
        onOkRequested: root.view.confirm()
        onCancelRequested: root.view.close()
    }
}

import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Admin

DialogFrame {
    id: root

    required property AddChildMemberWin view

    objectName: "AddChildMemberWin"
    dialog: view
    title: "添加玩家"
    panel.spacing: 12

    FormRow {
        caption: "账号"

        Input {
            objectName: "txt_un"
            field: root.view.un
            placeholderText: "2至8位"
            validator: RegularExpressionValidator { regularExpression: /\S{0,16}/ }
            Accessible.name: "账号"
        }
    }
    FormRow {
        caption: "昵称"

        Input {
            objectName: "txt_nn"
            field: root.view.nn
            placeholderText: "选填，默认同账号"
            validator: root.view.nicknameRule
            Accessible.name: "昵称"
        }
    }
    FormRow {
        caption: "密码"

        // Not masked, since the banker has to hand it on.
        Input {
            objectName: "txt_ps1"
            field: root.view.ps
            placeholderText: "6至12位"
            validator: RegularExpressionValidator { regularExpression: /[!-~]{0,16}/ }
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhLatinOnly
            Accessible.name: "密码"
        }
    }
    FormRow {
        caption: "信用分数"

        Amount { objectName: "txt_gg"; field: root.view.gg; fallback: root.view.defaultCredit; Accessible.name: "信用分数" }
    }
    FormRow {
        caption: "单一下分"

        Limit { objectName: "txt_sbs"; field: root.view.sbs; fallback: root.view.defaultLeastBet; Accessible.name: "单一最小下分" }
        InkLabel { text: "至"; color: Theme.softInk; font.pixelSize: Theme.bodySize }
        Limit { objectName: "txt_sbb"; field: root.view.sbb; fallback: root.view.defaultGreatestBet; Accessible.name: "单一最大下分" }
    }
    FormRow {
        caption: "串Q下分"

        Limit { objectName: "txt_mbs"; field: root.view.mbs; fallback: root.view.defaultLeastBet; Accessible.name: "串Q最小下分" }
        InkLabel { text: "至"; color: Theme.softInk; font.pixelSize: Theme.bodySize }
        Limit { objectName: "txt_mbb"; field: root.view.mbb; fallback: root.view.defaultGreatestBet; Accessible.name: "串Q最大下分" }
    }
    MessageLine { dialog: root.view }
    DialogButtons {
        okText: "添加"
        onOkRequested: root.view.confirm()
        onCancelRequested: root.view.close()
    }

    component Input: MyTextInputSkin {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 64
    }

    component Amount: Input {
        // What is sent while the input is empty.
        required property int fallback

        kind: MyTextInputSkin.WholeNumber
        maximumLength: 8
        placeholderText: fallback
    }

    // Half a line wide, so eight digits need the padding's room.
    component Limit: Amount {
        leftPadding: Theme.gap
        rightPadding: Theme.gap
        horizontalAlignment: Text.AlignHCenter
    }
}

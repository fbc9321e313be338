import QtQuick
import Marivend.Kit
import Marivend.Login

PhoneView {
    required property TipsView view

    objectName: "TipsView"
}

import QtQuick
import Marivend.App
import Marivend.Kit
import Marivend.Login

PhoneView {
    required property SplashScreen view

    objectName: "SplashScreen"

    Logo {}
}

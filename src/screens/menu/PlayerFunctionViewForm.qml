import QtQuick
import Marivend.Kit
import Marivend.Menu

ViewFrame {
    required property PlayerFunctionView view

    objectName: "PlayerFunctionView"
    page: view
    title: "鱼虾蟹"
}

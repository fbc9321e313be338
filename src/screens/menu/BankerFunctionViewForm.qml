import QtQuick
import Marivend.Kit
import Marivend.Menu

ViewFrame {
    required property BankerFunctionView view

    objectName: "BankerFunctionView"
    page: view
    title: "鱼虾蟹"
}

import QtQuick
import Marivend.Kit
import Marivend.Records

ViewFrame {
    id: root

    required property PlayerCaiWuView view

    objectName: "PlayerCaiWuView"
    page: view
    title: "历史记录"

    AccountStatistics { view: root.view }
}

import QtQuick
import Marivend.Kit
import Marivend.Records

ViewFrame {
    id: root

    required property BankerLookPlayerCaiWuView view

    objectName: "BankerLookPlayerCaiWuView"
    page: view
    title: "历史记录·" + view.name

    AccountStatistics { view: root.view }
}

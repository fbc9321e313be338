import QtQuick
import Marivend.Kit
import Marivend.Records

ViewFrame {
    id: root

    required property PlayerHuanQuView view

    objectName: "PlayerHuanQuView"
    page: view
    title: "本月还取记录"

    HuanQuList { rows: root.view.rows }
}

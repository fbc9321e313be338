import QtQuick
import Marivend.Kit
import Marivend.Records

ViewFrame {
    id: root

    required property PlayerKaiJiangView view

    objectName: "PlayerKaiJiangView"
    page: view
    title: view.title

    OwnDrawList {
        id: table

        objectName: "cpn_body"
        rows: root.view.rows
        footerHeight: Theme.rowHeight

        KaijiangItemZon {
            frame: table
            result: root.view.totalResult
            sign: root.view.totalSign
            besideButtons: false
        }
    }
}

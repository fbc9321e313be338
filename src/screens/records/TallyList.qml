import QtQuick
import Marivend.Kit
import Marivend.Records

// A table of rounds, stakes and results, closed by their total.
ListFrame {
    id: root

    // The title of the first column.
    required property string subject
    // A Tally.
    required property var total
    property alias totalCaption: totalRow.caption

    anchors.fill: parent
    footerHeight: Theme.rowHeight
    columns: [
        { title: subject, share: 180 },
        { title: "局数", share: 96 },
        { title: "下分", share: 140, align: Text.AlignRight },
        { title: "输赢", share: 196 }
    ]

    KaijiangItemZon2 {
        id: totalRow

        frame: root
        visible: root.rows.loaded
        inning: root.total.inning
        glod: root.total.glod
        result: root.total.result
        sign: root.total.sign
    }
}

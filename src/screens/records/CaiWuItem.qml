import QtQuick
import Marivend.Kit
import Marivend.Records

// A FinanceStatRow.
TallyItem {
    id: root

    required property string time
    required property bool isTotal
    required property bool opens

    hasButton: opens

    ListCell {
        objectName: "lbl_tmie"
        frame: root.frame
        column: 0
        text: root.time
        color: root.isTotal ? Theme.totalLabel : Theme.day
    }
}

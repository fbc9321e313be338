import QtQuick
import Marivend.Kit
import Marivend.Records

// A BettorRow.
TallyItem {
    id: root

    required property string name

    ListCell { objectName: "lbl_un"; frame: root.frame; column: 0; text: root.name; color: Theme.day }
}

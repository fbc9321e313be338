import QtQuick
import Marivend.Kit
import Marivend.Admin

// One sub-player. A tap anywhere on the row flips its tick.
ListRow {
    id: root

    required property ListFrame frame
    required property string un
    required property string nn
    required property bool isSelected

    signal toggleRequested

    height: 75
    Accessible.role: Accessible.CheckBox
    Accessible.name: un
    Accessible.checked: isSelected
    Accessible.onToggleAction: toggleRequested()

    ListCell {
        objectName: "lbl_un"
        frame: root.frame
        column: 0
        text: root.un
        color: root.isSelected ? Theme.state : Theme.text
        font.pixelSize: Theme.buttonSize
    }
    ListCell {
        objectName: "lbl_nn"
        frame: root.frame
        column: 1
        text: root.nn
        color: root.isSelected ? Theme.state : Theme.soft
        font.pixelSize: Theme.buttonSize
    }
    // Only a picture: the press area lies over it.
    CbSkin1 {
        objectName: "cpn_select"
        x: Math.round((root.frame.edges[2] + root.frame.edges[3] - width) / 2)
        anchors.verticalCenter: parent.verticalCenter
        checked: root.isSelected
        Accessible.ignored: true
    }
    RowPress { onClicked: root.toggleRequested() }
}

import QtQuick
import Marivend.Kit

// A striped row of a list, named row0, row1 and so on.
Rectangle {
    required property int index

    objectName: "row" + index
    width: ListView.view?.width ?? 0
    height: Theme.rowHeight
    color: index % 2 === 0 ? Theme.rowA : Theme.rowB

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.grid
    }
}

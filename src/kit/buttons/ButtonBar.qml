import QtQuick
import QtQuick.Layouts

// What the three bars share: a row of buttons named tab0, tab1 and so on, of which the owner marks one.
// The bar makes no sound and marks nothing by itself.
Item {
    id: root

    property var captions: []
    // -1 for none.
    property int selectedIndex: 0
    property real padding: 0
    property alias delegate: repeater.delegate

    signal selectRequested(int index)

    Accessible.role: Accessible.PageTabList

    RowLayout {
        z: 1
        anchors { fill: parent; leftMargin: root.padding; rightMargin: root.padding }
        spacing: 0

        Repeater {
            id: repeater

            model: root.captions
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit

// A dot for each page of a scroller; the one that shows is a gold dash.
Row {
    id: root

    required property ViewStackSkin pager
    property real size: 10

    spacing: size

    Repeater {
        model: root.pager.pageCount

        Plate {
            required property int index

            width: index === root.pager.page ? Math.round(root.size * 2.2) : root.size
            height: root.size
            fill: [index === root.pager.page ? Theme.state : Qt.alpha(Theme.soft, 0.5)]
        }
    }
}

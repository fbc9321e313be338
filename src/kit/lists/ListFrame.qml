pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit

// A table in a well: a jade header, rows made only while they are on screen, and a quiet line when there are none.
// Its delegate is usually a ListRow holding ListCells.
Well {
    id: root

    // [{ title: "日期", share: 3, align: Text.AlignRight }, ...]. Shares divide the width; without `align` a column
    // is centred. No header is drawn when there are no columns.
    property var columns: []
    required property RowModel rows
    property alias delegate: list.delegate
    property string emptyText: "暂无记录"
    // Room left at the foot of the well, for a total row that does not scroll.
    property real footerHeight: 0
    readonly property alias listView: list
    // Where each column begins, and last where the table ends.
    readonly property var edges: {
        const total = columns.reduce((sum, column) => sum + column.share, 0);
        const span = list.width - 2 * Theme.gap;
        let reached = 0;
        return [Theme.gap].concat(columns.map(column => Theme.gap + Math.round(span * (reached += column.share) / total)));
    }

    fill: [Theme.rowA]

    WellHead {
        id: header

        height: root.columns.length > 0 ? 62 : 0
        visible: height > 0

        Repeater {
            model: root.columns.length

            ListCell {
                required property int index

                frame: root
                column: index
                text: root.columns[index]?.title ?? ""
                color: Theme.state
                font { pixelSize: Theme.buttonSize; bold: true }
            }
        }
    }
    ListView {
        id: list

        objectName: "list"
        // Rows are square, so they stay clear of the well's round corners.
        anchors { fill: parent; margins: 2; topMargin: Math.max(Theme.gap, header.height + 2); bottomMargin: Math.max(Theme.gap, root.footerHeight) }
        clip: true
        model: root.rows
        reuseItems: true
        cacheBuffer: 0
        currentIndex: -1
        boundsBehavior: Flickable.DragOverBounds
    }
    ScrollMark {
        anchors { top: list.top; bottom: list.bottom; right: list.right }
        flickable: list
    }
    Column {
        anchors.centerIn: list
        visible: root.rows.loaded && root.rows.count === 0
        spacing: Theme.gap
        opacity: 0.6

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 72
            icon: "empty"
            tint: Theme.soft
        }
        MyLabel {
            objectName: "lbl_empty"
            text: root.emptyText
            color: Theme.soft
            font.pixelSize: Theme.bodySize
        }
    }
}

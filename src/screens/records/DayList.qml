pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Records

// The days of a period.
TallyList {
    id: root

    required property CaiWuView view

    subject: "日期"
    rows: view.rows
    total: view.total
    totalCaption: view.totalCaption

    delegate: CaiWuItem {
        frame: root
        onOpenRequested: root.view.openDay(index)
    }
}

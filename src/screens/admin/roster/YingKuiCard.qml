import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Admin

// One side of the overview: how many members are on it, their sum, and the way to their list.
Well {
    id: root

    required property string title
    required property real sign
    readonly property alias emblem: medallion
    readonly property alias count: countLabel
    readonly property alias sum: sumLabel
    readonly property alias button: listButton

    Layout.fillWidth: true
    Layout.fillHeight: true

    WellHead {
        id: header

        MyLabel {
            anchors.centerIn: parent
            text: root.title
            color: Theme.state
            font { pixelSize: Theme.buttonSize; bold: true }
        }
    }
    TiledArt { anchors { fill: parent; margins: 2; topMargin: header.height } name: "ornament/scales"; radius: Theme.radius; opacity: 0.05 }
    ColumnLayout {
        anchors { fill: parent; margins: 20; topMargin: header.height + Theme.gap }
        spacing: 0

        Item {
            implicitHeight: medallion.size
            Layout.fillWidth: true
            Layout.fillHeight: true

            Medallion {
                id: medallion

                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                size: 56
            }
        }
        Caption { text: "人数" }
        Figure { id: countLabel; color: Theme.state }
        Rectangle {
            color: Theme.grid
            Layout.fillWidth: true
            Layout.preferredHeight: 1
        }
        Caption { text: "合计分数" }
        Figure { id: sumLabel; color: Qt.lighter(Theme.amountColor(root.sign, Theme.soft), 1.25) }
        BtnSkin11 {
            id: listButton

            text: "查看名单"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            Accessible.name: "查看" + root.title
        }
    }

    // A caption and its figure share the spare height above and below them, and so stay together.
    component Caption: MyLabel {
        color: Theme.soft
        font.pixelSize: Theme.bodySize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignBottom
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    component Figure: MyLabel {
        font { pixelSize: 46; bold: true }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 60
    }
}

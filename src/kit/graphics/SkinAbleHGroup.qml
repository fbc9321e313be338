import QtQuick
import QtQuick.Layouts
import Marivend.Kit

// A row over a tiled background.
TiledArt {
    default property alias content: row.data
    property string bgClass
    property alias spacing: row.spacing

    name: bgClass
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    children: RowLayout {
        id: row

        anchors.fill: parent
    }
}

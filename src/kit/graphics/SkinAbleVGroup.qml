import QtQuick
import QtQuick.Layouts
import Marivend.Kit

// A column over a tiled background.
TiledArt {
    default property alias content: column.data
    property string bgClass
    property alias spacing: column.spacing

    name: bgClass
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    children: ColumnLayout {
        id: column

        anchors.fill: parent
    }
}

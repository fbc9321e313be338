import QtQuick
import Marivend.Kit

// A group with a tiled background inside a round green border; neither is drawn without a picture.
Item {
    id: root

    property string bgClass
    // The diameter of the corners.
    property real round: 20
    // Only kept: the border is green whatever this holds.
    property int borderColor: 0

    TiledArt {
        anchors.fill: parent
        anchors.margins: 1
        name: root.bgClass
        radius: root.round / 2
    }
    Plate {
        anchors.fill: parent
        visible: root.bgClass !== ""
        radius: root.round / 2
        rim: ["#8AC673"]
        rimWidth: 3
    }
}

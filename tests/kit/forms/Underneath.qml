import QtQuick
import Marivend.Kit

// What pop-ups cover: an input, and a count of the taps and wheel turns that arrive anywhere else.
MouseArea {
    property int hits: 0

    anchors.fill: parent
    onClicked: ++hits
    onWheel: ++hits

    MyTextInputSkin { objectName: "below"; field: InputField {} }
}

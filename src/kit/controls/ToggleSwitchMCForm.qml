import QtQuick
import Marivend.Kit

Item {
    id: root

    required property ToggleSwitchMC toggle
    // From 0 with the knob at the left to 1 with it at the right.
    readonly property real position: Math.min(1, (knob.x - 1) / 100)

    width: 156
    height: 56
    opacity: enabled ? 1 : 0.5
    Accessible.role: Accessible.CheckBox
    Accessible.checked: toggle.selected
    Accessible.onToggleAction: toggle.release()

    Well {
        objectName: "thumb_mc"
        anchors.fill: parent
        radius: height / 2
        rimWidth: 2

        Plate {
            anchors.fill: parent
            opacity: root.position
            fill: Theme.red
            rim: Theme.gold
            rimWidth: 2
            radius: height / 2
        }
    }
    MyLabel {
        x: knob.x - 62
        height: parent.height
        text: "开"
        opacity: Math.max(0, root.position * 3 - 2)
        font { pixelSize: Theme.bodySize; bold: true }
    }
    MyLabel {
        x: knob.x + 88
        height: parent.height
        text: "关"
        color: Theme.soft
        opacity: Math.max(0, 1 - root.position * 3)
        font { pixelSize: Theme.bodySize; bold: true }
    }
    Plate {
        id: knob

        objectName: "knob"
        x: root.toggle.knobX
        y: 1
        width: 54
        height: 56
        fill: root.toggle.dragging ? Theme.goldButton : Theme.ivory
        rim: Theme.gold
        radius: 27
        shadow: 2

        Behavior on x {
            enabled: !root.toggle.dragging

            NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic }
        }
    }
    MouseArea {
        property real pressX
        property real knobXAtPress
        readonly property bool holdsKnob: pressX >= knobXAtPress && pressX <= knobXAtPress + knob.width

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => {
            pressX = mouse.x;
            knobXAtPress = root.toggle.knobX;
        }
        // A finger never rests quite still, so a drag begins only after a few units.
        onPositionChanged: mouse => {
            if (holdsKnob && (root.toggle.dragging || Math.abs(mouse.x - pressX) > 4))
                root.toggle.dragKnobTo(knobXAtPress + mouse.x - pressX);
        }
        onReleased: if (holdsKnob || containsMouse) root.toggle.release()
        onCanceled: root.toggle.cancelDrag()
    }
}

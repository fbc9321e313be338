import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Admin

// A time of day under a caption: the wheels NAME_h and NAME_m in a well, read through a gold window.
ColumnLayout {
    id: root

    required property TimeOfDay time
    required property string name
    property alias caption: label.text

    spacing: 6

    InkLabel {
        id: label

        font { pixelSize: Theme.buttonSize; bold: true }
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }
    Well {
        implicitHeight: wheels.height + 8
        rim: Theme.gold
        rimWidth: 2.5
        Layout.fillWidth: true

        Plate {
            anchors.centerIn: parent
            width: parent.width - 20
            height: 56
            fill: Theme.goldButton
            rim: Theme.gold
            rimWidth: 2
            radius: Theme.smallRadius
            gloss: true
        }
        Row {
            id: wheels

            anchors.centerIn: parent

            Wheel {
                objectName: root.name + "_h"
                model: root.time.hours
                selectedIndex: root.time.hour
                Accessible.name: root.caption + "，时"
                onTurned: index => root.time.hour = index
            }
            InkLabel {
                height: parent.height - 6
                text: ":"
                color: Theme.goldCaption
                font { pixelSize: Theme.titleSize; bold: true }
                Accessible.ignored: true
            }
            Wheel {
                objectName: root.name + "_m"
                model: root.time.minutes
                selectedIndex: root.time.minute
                Accessible.name: root.caption + "，分"
                onTurned: index => root.time.minute = index
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Room

Well {
    id: root

    required property CoinList list
    readonly property real pitch: 88

    // The middle of a raised coin, counted from 1, in this item's units.
    function centreOf(coinIndex: int): point {
        return Qt.point(scroller.x + (coinIndex - 1) * pitch - scroller.position + 45, 45);
    }

    height: 118

    SideScroller {
        id: scroller

        objectName: "con_scroller"
        anchors { fill: parent; margins: 3; topMargin: -6 }
        model: root.list.coins
        // All eighteen are made, so that each can always be found.
        cacheBuffer: 0
        displayMarginBeginning: 18 * root.pitch
        displayMarginEnd: 18 * root.pitch
        onScrolled: root.list.clear()

        delegate: Item {
            id: slot

            required property int index
            required property string label
            required property int labelSize
            required property bool selectable
            readonly property bool chosen: root.list.selectedIndex === index + 1

            objectName: "coin" + (index + 1)
            z: chosen ? 2 : 1
            width: root.pitch
            height: scroller.height
            Accessible.role: Accessible.RadioButton
            Accessible.name: label
            Accessible.checked: chosen

            Plate {
                x: -5
                y: coin.y - 5
                width: 98
                height: 98
                visible: slot.chosen
                radius: 49
                fill: [Qt.alpha(Theme.halo, 0.85)]
                rim: [Qt.alpha(Theme.halo, 0.3)]
                rimWidth: 5
            }
            Coin {
                id: coin

                x: -1
                y: 10 + (slot.chosen ? 0 : 19)
                label: slot.label
                labelSize: slot.labelSize
                selectable: slot.selectable

                Behavior on y { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutBack } }
            }
            MouseArea {
                anchors.fill: parent
                enabled: slot.selectable
                onClicked: root.list.choose(slot.index + 1)
            }
        }
    }
    Plaque {
        anchors.centerIn: parent
        width: 400
        visible: root.list.accountStopped

        MyLabel {
            objectName: "lbl_jinyong"
            anchors.centerIn: parent
            text: "账号已停用，请联系房主"
            color: Theme.state
            font { pixelSize: Theme.buttonSize; bold: true }
        }
    }
}

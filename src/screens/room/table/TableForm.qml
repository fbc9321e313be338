pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Room

// The zones, the coins under them, and the coins that fly from one to the other.
Item {
    id: root

    required property Table table
    property alias showsZones: zones.visible

    BetZone {
        id: zones

        objectName: "cpn_betZone"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: coins.top; bottomMargin: 3 }
        table: root.table
    }
    CoinListForm {
        id: coins

        objectName: "cpn_coinList"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Theme.margin; rightMargin: Theme.margin }
        list: root.table.coinList
    }
    Item {
        id: flights

        objectName: "cpn_dropCoin"
        visible: root.table.betable
    }
    Component {
        id: flight

        Art {
            id: chip

            required property point from
            required property point to
            property real progress

            objectName: "flyingCoin"
            x: from.x + (to.x - from.x) * progress - width / 2
            y: from.y + (to.y - from.y) * progress - height / 2
            width: 90
            height: 90
            scale: 1 - 0.6 * progress
            name: "table/chip"

            NumberAnimation on progress { from: 0; to: 1; duration: 300; easing.type: Easing.InOutSine; onFinished: chip.destroy() }
        }
    }
    Connections {
        function onCoinThrown(coinIndex, position) {
            flight.createObject(flights, {
                from: coins.mapToItem(flights, coins.centreOf(coinIndex)),
                to: flights.mapFromItem(null, position)
            });
        }

        target: root.table
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit

IntroPage {
    title: "三颗骰子 六种图案"
    words: "押中任意一颗骰子上的图案就赢，\n也可以押两种图案一起开出的串Q。"

    Grid {
        x: 58
        y: 34
        columns: 3
        columnSpacing: 36
        rowSpacing: 10

        Repeater {
            model: 6

            DieFace {
                required property int index

                face: index + 1
                size: 124
            }
        }
    }
    Row {
        x: 44
        y: 322
        spacing: 12

        Repeater {
            model: [[1, 2], [5, 3], [6, 4]]

            IvoryTile {
                id: pair

                required property var modelData

                width: 149
                height: 86

                Art { x: 8; y: 8; width: 66; height: 66; name: Ui.faceArt(pair.modelData[0]) }
                Art { x: 75; y: 8; width: 66; height: 66; name: Ui.faceArt(pair.modelData[1]) }
            }
        }
    }
}

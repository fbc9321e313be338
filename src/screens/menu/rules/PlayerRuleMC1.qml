pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Menu

// For players: the dice and the round.
RulePage {
    objectName: "PlayerRuleMC1"

    RuleSection {
        title: "三颗骰子"

        RuleText { text: "每颗骰子有六种图案。猜一猜这一局会开出什么，把分下在对应的区域，猜中就赢。" }
        RuleScene {
            spacing: Theme.gap

            Repeater {
                model: ["鱼", "虾", "蟹", "钱", "鸡", "葫芦"]

                Column {
                    id: face

                    required property int index
                    required property string modelData

                    DieFace { face: face.index + 1; size: 82 }
                    MyLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: face.modelData
                        color: Theme.state
                        font { family: Theme.serif; pixelSize: Theme.bodySize; bold: true }
                    }
                }
            }
        }
    }
    RoundRules {}
    RuleSection {
        title: "二十一个区域"

        RuleScene {
            caption: "左右滑动台面，切换两种区域"

            RuleZone { faces: [5] }
            Icon { y: 42; icon: "sync"; tint: Theme.state }
            RuleZone { faces: [5, 6] }
        }
        RuleText { text: "6 个单一区各有一种图案，15 个串Q区各有两种。一局可以同时下多个区域，各算各的输赢。" }
    }
}

import QtQuick
import Marivend.Kit
import Marivend.Menu

// For players: betting and cancelling.
RulePage {
    objectName: "PlayerRuleMC4"

    RuleSection {
        title: "怎样下分"

        RuleScene {
            caption: "先选筹码，再点区域"

            RuleChip { y: 34; text: "10" }
            RuleChip { y: 10; text: "50" }
            RuleChip { y: 34; text: "100" }
            Icon { y: 44; icon: "chevron-right"; tint: Theme.state }
            RuleZone { faces: [3]; stake: "50" }
        }
        RulePoint { icon: "finance"; title: "选筹码"; text: "点一枚筹码，它会升起。左右滑动可以看到更多面值，灰色的不在您的限额之内。" }
        RulePoint { icon: "hand"; title: "点区域"; text: "“请下分”时，每点一次就下一枚筹码，连点可以累加。" }
    }
    RuleSection {
        title: "怎样取消"

        RuleScene {
            caption: "按住 2 秒，下分退回"

            RuleZone { faces: [3]; stake: "50" }
            Icon { y: 28; size: 72; icon: "hand"; tint: Theme.state }
            RuleZone { faces: [3] }
        }
        RuleText { text: "倒计时结束前，按住一个区域 2 秒，即可取消本局在该区域的全部下分，其他区域不受影响。" }
    }
    RuleSection {
        title: "下分不成功"

        RulePoint { icon: "clock"; title: "时间已过"; text: "倒计时已经结束，请等下一局。" }
        RulePoint { icon: "account"; title: "超出个人限制"; text: "可用分数不够，或超出了房主为您设定的单一、串Q下分限额。" }
        RulePoint { icon: "room"; title: "超出房间限制"; text: "该区域已下满，或超出了房主的最大下分总额、最大输分。" }
        RuleText { aside: true; text: "下分不成功不会扣分，但要重新选一枚筹码才能继续。" }
    }
}

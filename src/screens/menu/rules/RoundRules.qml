import QtQuick
import Marivend.Kit
import Marivend.Menu

// The course of a round, which is the same for both roles.
RuleSection {
    title: "一局的流程"

    RuleScene {
        caption: "骰盅揭开，三颗骰子定输赢"
        spacing: 24

        CoveredCup { size: 150 }
        DiceRow { y: 44; faces: [1, 2, 3]; size: 88 }
    }
    RulePoint { icon: "sync"; title: "准备中"; text: "台面清空，新的一局即将开始。" }
    RulePoint { icon: "hand"; title: "请下分"; text: "倒计时开始，玩家可以下分或取消。" }
    RulePoint { icon: "lock"; title: "待开奖"; text: "时间一到，不能再下分，也不能取消。" }
    RulePoint { icon: "dice"; title: "开奖中"; text: "摇盅开骰，猜中的区域亮起，自动结算。" }
}

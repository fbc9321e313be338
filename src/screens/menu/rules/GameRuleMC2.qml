import QtQuick
import Marivend.Kit
import Marivend.Menu

// For bankers: opening the room.
RulePage {
    objectName: "GameRuleMC2"

    RuleSection {
        title: "开房与停盘"

        RuleScene {
            caption: "开房以后，一局接一局自动进行"
            spacing: 16

            Art { width: 144; height: 168; name: "login/lantern" }
            CoveredCup { size: 170 }
            Art { width: 144; height: 168; name: "login/lantern" }
        }
        RuleText { text: "在“游戏设置”里定好下面三项，再开启“房间状态”即可开房，关闭即停盘。" }
        RulePoint { icon: "calendar"; title: "开房时间"; text: "选定每周哪几天、几点到几点。每次至少 30 分钟，可以跨到次日；时间之外不能开房。" }
        RulePoint { icon: "trend"; title: "输赢计划"; text: "达到最大赢分或最大输分，就自动停盘。" }
        RulePoint { icon: "settings"; title: "下分设置"; text: "每局的下分时长、房主一局的最大输分、每个区域的最大下分，以及三种基数。" }
        RuleText { aside: true; text: "开房、停盘和下分设置的修改，都在下一局生效。" }
    }
    RuleSection {
        title: "三种基数"

        RuleScene {
            caption: "单一　·　串Q　·　爆Q"
            spacing: 40

            DiceRow { faces: [5]; size: 68 }
            DiceRow { faces: [5, 6]; size: 68 }
            DiceRow { faces: [5, 5, 6]; size: 68 }
        }
        RuleText { text: "基数是玩家猜中时赢分的倍数。基数越高，玩家赢得越多，房主付出的也越多。" }
    }
}

import QtQuick
import Marivend.Kit
import Marivend.Menu

// For bankers: the records.
RulePage {
    objectName: "GameRuleMC4"

    RuleSection {
        title: "历史记录"

        RuleScene {
            caption: "每一局、每一分，都有账可查"
            spacing: 28

            Art { width: 130; height: 130; name: "menu/finance" }
            DiceRow { y: 26; faces: [4, 5, 6]; size: 76 }
        }
        RulePoint { icon: "members"; title: "今日玩家"; text: "看今天谁下过分、输赢多少。点开结果，可以查到该玩家每一局的下分明细。" }
        RulePoint { icon: "calendar"; title: "本周、上周、本月"; text: "按天列出局数、下分和输赢，末行是合计。点开某天的结果，可以看当天每位玩家的输赢。" }
        RulePoint { icon: "dice"; title: "开奖"; text: "今天各局开出的图案、各区的下分和您的输赢；输赢为 0 的局不列出。" }
        RulePoint { icon: "history"; title: "交接"; text: "本月与玩家之间的每一笔分数交接。" }
    }
    RuleSection {
        title: "盈亏一览"

        RulePoint { icon: "trend"; title: "盈亏状况"; text: "在“玩家管理”里，可以看到赢分和输分的玩家各有多少人、合计多少分。" }
        RuleText { aside: true; text: "“+”是赢，“-”是输。玩家合计输 500、赢 300，房主的总输赢就是 +200。" }
    }
}

import QtQuick
import Marivend.Kit
import Marivend.Menu

// For bankers: members and their credit.
RulePage {
    objectName: "GameRuleMC3"

    RuleSection {
        title: "管理玩家"

        RuleScene {
            caption: "可用分数 = 信用分数 + 输赢分数"

            Art { width: 116; height: 116; name: "menu/account" }
            Icon { y: 42; icon: "chevron-left"; tint: Theme.state }
            RuleChip { y: 20; text: "100" }
            RuleChip { y: 20; text: "500" }
            RuleChip { y: 20; text: "1千" }
        }
        RulePoint { icon: "plus"; title: "添加玩家"; text: "在“玩家管理”里为玩家建立账号和密码。玩家登录后，就进入您的房间。" }
        RulePoint { icon: "account"; title: "信用分数"; text: "从您的总分数里分给玩家，分出去的合计不能超过总分数。" }
        RulePoint { icon: "finance"; title: "还与取"; text: "“还”增加玩家的分数，“取”减少玩家的分数，每一笔都有记录。" }
        RuleText { aside: true; text: "例如：信用分数 1,000，已输 250，可用分数就是 750；“还”给玩家 250，便回到 1,000。" }
    }
    RuleSection {
        title: "个别设置"

        RulePoint { icon: "edit"; title: "限额与基数"; text: "每位玩家可以有自己的下分限额和基数；基数为“默认”时，按房间的基数计算。" }
        RulePoint { icon: "key"; title: "重置密码"; text: "玩家忘记密码时，由您为其重置。" }
        RulePoint { icon: "delete"; title: "停用与删除"; text: "停用的玩家不能下分，可以随时启用。删除之前，请先把分数交接完毕。" }
    }
}

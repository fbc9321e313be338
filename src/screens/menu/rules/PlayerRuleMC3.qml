import QtQuick
import Marivend.Menu

// For players: the pair zones.
RulePage {
    objectName: "PlayerRuleMC3"

    RuleSection {
        title: "串Q与爆Q"

        RuleScene {
            caption: "串Q区猜两种图案，两种都开出才赢"

            RuleZone { faces: [1, 2]; stake: "100" }
        }
        RulePoint { icon: "dice"; title: "串Q：下分 × 串Q基数"; text: "两种图案各开出一颗，第三颗是别的图案。" }
        RulePoint { icon: "crown"; title: "爆Q：下分 × 爆Q基数"; text: "一种开出两颗，另一种开出一颗。爆Q不用另外下分，也不再加算串Q。" }
    }
    RuleSection {
        title: "算一算"

        RuleText { text: "在“鱼虾”区下 100 分，串Q基数为 5.00，爆Q基数为 8.00：" }
        RuleExample { dice: [1, 2, 5]; reason: "串Q：一鱼一虾"; sum: "100 × 5.00"; result: 500 }
        RuleExample { dice: [1, 1, 2]; reason: "爆Q：两鱼一虾"; sum: "100 × 8.00"; result: 800 }
        RuleExample { dice: [1, 2, 2]; reason: "爆Q：一鱼两虾"; sum: "100 × 8.00"; result: 800 }
        RuleExample { dice: [1, 3, 6]; reason: "有鱼没有虾"; sum: "输掉下分"; result: -100 }
        RuleExample { dice: [2, 2, 2]; reason: "三颗相同也不中"; sum: "输掉下分"; result: -100 }
        RuleText { aside: true; text: "猜中时，下分原数退回，赢分另加。基数由房主设定。" }
    }
}

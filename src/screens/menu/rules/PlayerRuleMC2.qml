import QtQuick
import Marivend.Menu

// For players: the face zones.
RulePage {
    objectName: "PlayerRuleMC2"

    RuleSection {
        title: "单一玩法"

        RuleText { text: "猜一种图案。只要有一颗骰子开出它就赢，开出几颗，就赢几份；一颗也没有，则输掉下分。" }
        RuleScene {
            caption: "赢分 = 下分 × 开出的颗数 × 单一基数"

            RuleZone { faces: [1]; size: 120; stake: "100" }
        }
    }
    RuleSection {
        title: "算一算"

        RuleText { text: "在“鱼”区下 100 分，单一基数为 1.00：" }
        RuleExample { dice: [1, 3, 5]; reason: "开出一颗鱼"; sum: "100 × 1 × 1.00"; result: 100 }
        RuleExample { dice: [1, 1, 4]; reason: "开出两颗鱼"; sum: "100 × 2 × 1.00"; result: 200 }
        RuleExample { dice: [1, 1, 1]; reason: "开出三颗鱼"; sum: "100 × 3 × 1.00"; result: 300 }
        RuleExample { dice: [2, 4, 6]; reason: "没有开出鱼"; sum: "输掉下分"; result: -100 }
        RuleText {
            aside: true
            text: "猜中时，下分原数退回，赢分另加。基数由房主设定：若单一基数为 0.99，开出一颗鱼就赢 99 分。"
        }
    }
}

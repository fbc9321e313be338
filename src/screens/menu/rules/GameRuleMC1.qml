import QtQuick
import Marivend.Menu

// For bankers: the round and the payouts.
RulePage {
    objectName: "GameRuleMC1"

    RoundRules {}
    RuleSection {
        title: "单一区算分"

        RuleText { text: "开出几颗，玩家就赢几份。玩家在“鱼”区下 100 分，单一基数为 1.00，玩家的输赢是：" }
        RuleExample { dice: [1, 4, 6]; reason: "开出一颗鱼"; sum: "100 × 1 × 1.00"; result: 100 }
        RuleExample { dice: [1, 1, 5]; reason: "开出两颗鱼"; sum: "100 × 2 × 1.00"; result: 200 }
        RuleExample { dice: [1, 1, 1]; reason: "开出三颗鱼"; sum: "100 × 3 × 1.00"; result: 300 }
        RuleExample { dice: [2, 3, 5]; reason: "没有开出鱼"; sum: "下分归房主"; result: -100 }
    }
    RuleSection {
        title: "串Q区算分"

        RuleText { text: "两种图案都开出才赢。玩家在“鱼虾”区下 100 分，串Q基数为 5.00，爆Q基数为 8.00：" }
        RuleExample { dice: [1, 2, 4]; reason: "串Q：一鱼一虾"; sum: "100 × 5.00"; result: 500 }
        RuleExample { dice: [1, 2, 2]; reason: "爆Q：一鱼两虾"; sum: "100 × 8.00"; result: 800 }
        RuleExample { dice: [1, 1, 1]; reason: "有鱼没有虾"; sum: "下分归房主"; result: -100 }
        RuleText { aside: true; text: "玩家赢的分由房主支付，玩家输的分归房主所有。" }
    }
}

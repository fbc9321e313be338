import QtQuick
import Marivend.Menu

HelpFrame {
    objectName: "PlayerHelpView"
    captions: ["游戏流程", "单一玩法", "串Q与爆Q", "下分与取消"]
    pages: [
        Component { PlayerRuleMC1 {} },
        Component { PlayerRuleMC2 {} },
        Component { PlayerRuleMC3 {} },
        Component { PlayerRuleMC4 {} }
    ]
}

import QtQuick
import Marivend.Menu

HelpFrame {
    objectName: "BankerHelpView"
    captions: ["玩法算分", "开房设置", "玩家信用", "历史记录"]
    pages: [
        Component { GameRuleMC1 {} },
        Component { GameRuleMC2 {} },
        Component { GameRuleMC3 {} },
        Component { GameRuleMC4 {} }
    ]
}

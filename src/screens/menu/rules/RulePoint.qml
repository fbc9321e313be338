import QtQuick
import Marivend.Kit
import Marivend.Menu

// One point of a list: an icon on a red seal, a heading and its explanation.
Row {
    id: root

    property alias icon: glyph.icon
    property alias title: heading.text
    property alias text: words.text

    spacing: Theme.padding

    Plate {
        id: seal

        y: 6
        width: 60
        height: 63
        radius: 30
        fill: Theme.red
        rim: Theme.gold
        shadow: 3

        Icon { id: glyph; x: 13; y: 13; size: 34; tint: Theme.state }
    }
    Column {
        width: (root.parent?.width ?? 0) - seal.width - root.spacing

        RuleText { id: heading; color: Theme.chipFigure; font { pixelSize: Theme.buttonSize; bold: true } }
        RuleText { id: words; font.pixelSize: 24 }
    }
}

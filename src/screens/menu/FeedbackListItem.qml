import QtQuick
import Marivend.Kit

// One entry of the replies, named row0, row1 and so on.
Item {
    id: root

    // The roles of FeedbackRow.
    required property int index
    required property string question
    required property string reply
    required property string time

    objectName: "row" + index
    width: ListView.view?.width ?? 0
    height: panel.height

    SkinAbleGroup {
        id: panel

        x: Math.round(root.width * 0.01)
        width: root.width - 2 * x
        height: answer.y + answer.height + Theme.padding
        bgClass: "ornament/paper"

        Icon { x: 26; y: 22; size: 30; icon: "user"; tint: Theme.faceRed }
        Passage { id: asked; objectName: "txt1"; x: 68; y: Theme.padding; width: panel.width - x - 28; htmlText: root.question }
        InkLabel {
            objectName: "time_txt"
            anchors { left: parent.horizontalCenter; right: asked.right }
            y: 22
            text: root.time
            color: Theme.softInk
            font.pixelSize: Theme.captionSize
            horizontalAlignment: Text.AlignRight
        }
        Plate {
            id: answer

            x: Theme.padding
            y: asked.y + asked.height + 12
            width: panel.width - 2 * x
            height: answered.height + 2 * answered.y
            radius: Theme.smallRadius
            fill: [Qt.alpha(Theme.faceGreen, 0.13)]

            Icon { x: 10; y: 17; size: 30; icon: "feedback"; tint: Theme.faceGreen }
            Passage { id: answered; objectName: "txt2"; x: 52; y: 10; width: asked.width; htmlText: root.reply }
        }
    }

    component Passage: RichHtmlText {
        color: Theme.ink
        dropAlpha: 0
        // The paper behind is painted as one picture, so its height must have an end.
        maximumLineCount: 100
        font.pixelSize: Theme.bodySize
    }
}

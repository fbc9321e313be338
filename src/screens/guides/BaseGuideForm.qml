pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Guides

PhoneView {
    id: root

    required property BaseGuide view

    objectName: view.name

    Spotlight {
        id: spotlight

        objectName: "spotlight"
        // A little beyond the canvas, whose size is rounded down.
        width: root.width + 2
        height: root.height + 2
        visible: !root.view.showsCard
        host: root.view.host
        controls: root.view.controls
        dim: Theme.dialogDim
        glow: Theme.halo

        InputShield {
            onClicked: mouse => {
                if (mouse.button === Qt.LeftButton)
                    root.view.tap(Qt.point(mouse.x, mouse.y), spotlight.hole);
            }
        }
    }
    Callout {
        objectName: root.view.art
        visible: spotlight.visible && !root.view.covered
        title: root.view.title
        text: root.view.text
        count: root.view.count
        prompt: root.view.prompt
        place: root.view.place.on(Ui.canvas)
        target: spotlight.hole
    }
    Lazy {
        active: root.view.showsCard

        QuestionCard { guide: root.view }
    }
}

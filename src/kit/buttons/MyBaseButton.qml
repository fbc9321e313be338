import QtQuick
import QtQuick.Templates as T
import Marivend.Kit

// A picture button: a name of assets/art for each state of the pointer, and grey while disabled.
// A state without a picture of its own shows the nearest one.
T.Button {
    id: root

    property string upState
    property string overState
    property string downState
    // Replaces the pictures' colours, for icons.
    property color tint: "transparent"
    readonly property string nowState: (down && downState) || (hovered && overState) || upState || overState || downState

    // Leaves only the background.
    function removeAllChild() {
        for (const child of Array.from(children))
            child.visible = child === background;
    }

    focusPolicy: Qt.NoFocus
    hoverEnabled: overState !== ""
    // Without a size of its own it takes its picture's; once only, as the picture is then drawn to fit the button.
    Component.onCompleted: {
        if (width === 0 && height === 0)
            [implicitWidth, implicitHeight] = [implicitContentWidth, implicitContentHeight];
    }

    contentItem: Art {
        name: root.nowState
        drawnSize: Qt.size(root.availableWidth, root.availableHeight)
        tint: root.tint
        grey: !root.enabled
    }
}

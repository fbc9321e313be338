import QtQuick

// A picture that stretches by nine slices: its corners keep their size. Without a grid it stretches as a whole.
BorderImage {
    // The middle slice, in the picture's own pixels.
    property rect scale9Grid
    readonly property bool scale9Able: status === BorderImage.Ready && scale9Grid.width > 0 && scale9Grid.height > 0

    function setSize(newWidth: real, newHeight: real) {
        if (newWidth >= 1 && newHeight >= 1) {
            width = newWidth;
            height = newHeight;
        }
    }

    border {
        left: scale9Able ? scale9Grid.left : 0
        top: scale9Able ? scale9Grid.top : 0
        right: scale9Able ? implicitWidth - scale9Grid.right : 0
        bottom: scale9Able ? implicitHeight - scale9Grid.bottom : 0
    }
}

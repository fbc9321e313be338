import QtQuick
import Marivend.Kit

// A label that fills one column of a ListFrame in the row that holds it.
MyLabel {
    // The ListFrame.
    required property var frame
    required property int column

    x: (frame.edges[column] ?? 0) + Theme.gap
    width: (frame.edges[column + 1] ?? 0) - x - Theme.gap
    height: parent?.height ?? 0
    horizontalAlignment: frame.columns[column]?.align ?? Text.AlignHCenter
    // On a row this dark no shadow would show.
    dropAlpha: 0
}

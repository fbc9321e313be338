import QtQuick
import Marivend.Kit

// A win or loss as plain text in the last column.
ListCell {
    required property real sign
    // Lines the figure up with those on the ResultButtons of other rows.
    property bool besideButtons: false

    column: frame.columns.length - 1
    rightPadding: besideButtons ? 30 : 0
    horizontalAlignment: Text.AlignRight
    color: Theme.amountColor(sign, Theme.soft)
    font.bold: true
}

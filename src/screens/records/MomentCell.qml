import QtQuick
import Marivend.Kit

// A date over its time, in the first column.
ListCell {
    column: 0
    color: Theme.day
    font.pixelSize: 24
    wrapMode: Text.Wrap
    lineHeight: 0.9
}

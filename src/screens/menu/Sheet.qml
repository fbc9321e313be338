import QtQuick
import Marivend.Kit

// A sheet of paper in a gold frame, to read from or to write on.
IvoryTile {
    radius: Theme.dialogRadius
    hairline: Qt.alpha(Theme.ivoryLine, 0.8)
}

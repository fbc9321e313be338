import QtQuick
import QtQuick.Layouts
import Marivend.Kit

// The line between two rows of a SettingGroup.
Rectangle {
    implicitHeight: 1
    color: Theme.grid
    Layout.fillWidth: true
}

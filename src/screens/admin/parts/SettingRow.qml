import QtQuick
import QtQuick.Layouts

// One line of a SettingGroup.
RowLayout {
    spacing: 12
    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.minimumHeight: 78
}

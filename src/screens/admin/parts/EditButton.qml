import QtQuick
import Marivend.Kit

// The ivory button that opens the editor of a setting.
BtnSkin5 {
    // What it edits, for a screen reader.
    property string subject

    implicitWidth: 104
    text: "修改"
    Accessible.name: text + subject
}

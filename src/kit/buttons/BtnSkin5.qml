import QtQuick
import Marivend.Kit

// The small ivory button that edits a setting.
SkinnedButton {
    skin: Skins.btnSkin5
}

import QtQuick
import Marivend.Kit

// A picture of assets/art, by its path without the suffix. Give it a width and a height.
CacheAbleImage {
    property string name
    // Replaces all of the picture's colours; transparent keeps them.
    property color tint: "transparent"
    property bool grey: false

    readonly property string treatment: grey ? "?grey" : tint.a > 0 ? "?" + String(tint).slice(1) : ""

    source: name === "" ? "" : "image://art/" + name + treatment
}

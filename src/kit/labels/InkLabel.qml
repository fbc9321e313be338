import QtQuick
import Marivend.Kit

// Dark text on ivory, which casts no shadow.
MyLabel {
    color: Theme.ink
    dropAlpha: 0
}

import QtQuick

// A page of the rules: its sections, one under the other, at the width that they are drawn for.
Column {
    width: 624
    spacing: 10
}

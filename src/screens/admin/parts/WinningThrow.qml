import QtQuick
import Marivend.Kit

// The dice that a payout base pays for: one face, a pair, or a pair with one face twice.
DiceRow {
    // 1 for the single base, 2 for the pair base, 3 for the blast base.
    required property int dice

    faces: [1, 2, 2].slice(0, dice)
    size: 40
}

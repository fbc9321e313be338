import QtQuick
import Marivend.Kit

// The dice that a payout base pays for: one face, a pair, or a pair with one face twice.
DiceRow {
    // 1 for the single base, 2 for the pair base, 3 for the blast base.
    required property int dice

    faces: dice === 1 ? [1] : dice === 2 ? [1, 2] : [1, 2, 2]
    size: 40
}

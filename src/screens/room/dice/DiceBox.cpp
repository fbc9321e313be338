/*
 * Leads the dice box from the countdown through the roll to the faces, one timer step after
 * another. Each new phase first drops the previous roll, so that a leftover timer cannot announce
 * old faces.
 */
#include "screens/room/dice/DiceBox.h"

#include "core/model/Vocabulary.h"

using namespace std::chrono_literals;

namespace {

constexpr Milliseconds pauseBeforeFaces = 1000ms;
constexpr Milliseconds pauseBetweenFaces = 300ms;

} // namespace

DiceBox::DiceBox(Clock &clock)
    : m_shiZhong(clock)
    , m_roll(clock)
    , m_faceStep(clock)
    , m_touZiMian{Dice::JI, Dice::HU_LU, Dice::XIA}
    , m_restingFaces(m_touZiMian)
{
    connect(&m_shiZhong, &ShiZhong::timeCountOver, this, &DiceBox::timeCountOver);
}

void DiceBox::setDiceArr(const QList<int> &faces)
{
    // Fewer than three faces are kept as they are, and `hasResult` is then false.
    m_touZiMian = faces.mid(0, DiceRoll::diceCount);
    for (int &face : m_touZiMian) {
        if (!ZoneCode::isFace(face))
            face = Dice::YU;
    }
}

void DiceBox::setBetTime(int seconds)
{
    m_shiZhong.setBetTime(std::chrono::seconds(seconds));
}

void DiceBox::startCount(int millisecondsLeft)
{
    dropRoll();
    m_shiZhong.startCount(Milliseconds(millisecondsLeft));
}

void DiceBox::TimeCountStop()
{
    dropRoll();
    m_shiZhong.timeOver();
}

void DiceBox::playDice()
{
    dropRoll();
    m_shiZhong.runOut();
    // The faces follow 1000, 1300 and 1600 ms after the roll has ended.
    m_roll.play(m_touZiMian, m_donghua, [this] { m_faceStep.start(pauseBeforeFaces, [this] { announce(0); }); });
}

void DiceBox::clear()
{
    dropRoll();
    m_shiZhong.clear();
    // Without a full result, three fish are shown.
    m_restingFaces = hasResult() ? m_touZiMian : QList<int>(DiceRoll::diceCount, Dice::YU);
    emit restingFacesChanged();
}

void DiceBox::stopAll()
{
    // Unlike `dropRoll`, this leaves the announced faces standing.
    m_shiZhong.hold();
    m_roll.hold();
    m_faceStep.stop();
}

void DiceBox::announce(int die)
{
    if (!hasResult()) {
        showResult({});
        return;
    }
    // The next step is set before the signals go out, so a listener that calls `stopAll` or
    // `clear` also stops it.
    if (die + 1 < DiceRoll::diceCount)
        m_faceStep.start(pauseBetweenFaces, [this, die] { announce(die + 1); });
    showResult(m_touZiMian.first(die + 1));
    if (die == 0)
        emit diceEndedResult();
    emit playDing();
}

void DiceBox::showResult(const QList<int> &faces)
{
    if (std::exchange(m_resultFaces, faces) != faces)
        emit resultFacesChanged();
}

void DiceBox::dropRoll()
{
    m_roll.clear();
    m_faceStep.stop();
    showResult({});
}

/*
 * Keeps the zones of a table as two lists of rows, faces and pairs, and changes their amounts and
 * lights. Edits to the rows go through `change`, which replaces only rows that really differ. A
 * zone's own light is separate from the board-wide `showsLights`: the blink sets the winners'
 * lights once and then switches only the board-wide flag.
 */
#include "screens/room/table/ZoneBoard.h"

#include "core/model/GameNode.h"
#include "core/model/Vocabulary.h"

#include <array>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

struct Place
{
    int code;
    const char *stakeLabel;
    const char *poolLabel;
};

// The order here is the order of the rows within each list. The array's size comes from
// `ZoneCode::all`: an entry too many does not compile, but a missing one would leave a zone with
// code 0 and null labels.
constexpr std::array<Place, ZoneCode::all.size()> places{{
    {6, "huluGold", "hulu"},  {5, "jiGold", "ji"},        {4, "qianGold", "qian"},  {3, "xieGold", "xie"},
    {1, "yuGold", "yu"},      {2, "xiaGold", "xia"},      {56, "jiHulu", "jihulu"}, {46, "qianHulu", "qianhulu"},
    {45, "jiQian", "jiqian"}, {36, "huluXie", "huluxie"}, {16, "yuHulu", "yuhulu"}, {26, "xiaHulu", "xiahulu"},
    {35, "jiXie", "jixie"},   {15, "yuJi", "yuji"},       {25, "xiaJi", "xiaji"},   {34, "xieQian", "xieqian"},
    {14, "yuQian", "yuqian"}, {24, "xiaQian", "xiaqian"}, {13, "yuXie", "yuxie"},   {23, "xiaXie", "xiaxie"},
    {12, "yuXia", "yuxia"},
}};

constexpr Milliseconds blinkBeat = 150ms;
constexpr int blinkBeats = 3;

} // namespace

QString Zone::name() const
{
    return ZoneCode::getZoneName(code);
}

QList<int> Zone::faces() const
{
    using namespace ZoneCode;
    if (isFace(code))
        return {code};
    // Pairs name their larger face first, so 56 gives 6 and then 5. The pair of fish and shrimp is
    // the exception.
    return code == fish_shrimp ? QList<int>{fish, shrimp} : QList<int>{largerFace(code), smallerFace(code)};
}

ZoneBoard::ZoneBoard(Clock &clock)
    : m_blink(clock)
{
    for (const Place &place : places) {
        (ZoneCode::isFace(place.code) ? m_faceZones : m_pairZones)
            .append({place.code, u"lbl_"_s + QLatin1StringView(place.stakeLabel),
                     u"lbl_"_s + QLatin1StringView(place.poolLabel)});
    }
}

bool ZoneBoard::wins(int zone, const QList<int> &dice)
{
    using namespace ZoneCode;
    // With dice 1, 1 and 3, zones 1, 3 and 13 win and 12 does not. A face that shows twice counts
    // no differently here, and empty dice make nothing win.
    return isFace(zone) ? dice.contains(zone) : dice.contains(smallerFace(zone)) && dice.contains(largerFace(zone));
}

void ZoneBoard::showAmounts(const BetPool &pool, QString (*format)(double))
{
    change([&](Zone &zone) { zone.amount = format(pool.zoneTotalGold(zone.code)); });
}

void ZoneBoard::setLit(int zone, bool lit)
{
    change([&](Zone &candidate) {
        if (candidate.code == zone)
            candidate.lit = lit;
    });
}

void ZoneBoard::showWinZone(const QList<int> &dice)
{
    // The dice are captured by value because the beats run after the caller has returned. Beat 1
    // lights the winners and clears every other zone, beat 2 goes dark, and beat 3 shows them
    // again and stops. The number of beats must stay odd, or the blink would end in the dark.
    m_blink.startRepeating(blinkBeat, [this, dice, beat = 0]() mutable {
        if (++beat == 1)
            change([&](Zone &zone) { zone.lit = wins(zone.code, dice); });
        showLights(beat % 2 == 1);
        if (beat == blinkBeats)
            m_blink.stop();
    });
}

void ZoneBoard::hideBetZone()
{
    // The timer stops first, since a later beat would light the winners again.
    m_blink.stop();
    change([](Zone &zone) { zone.lit = false; });
    // The blink may have been cut off in its dark beat, which would hide the next light as well.
    showLights(true);
}

void ZoneBoard::change(const std::function<void(Zone &)> &edit)
{
    for (Rows<Zone> *zones : {&m_faceZones, &m_pairZones}) {
        for (int row = 0; row < zones->count(); ++row) {
            const Zone &before = zones->all()[row];
            Zone zone = before;
            edit(zone);
            // Only the amount and the light are compared, so an edit to any other field alone
            // would be lost. Skipping equal rows spares the view needless updates.
            if (zone.amount != before.amount || zone.lit != before.lit)
                zones->replace(row, std::move(zone));
        }
    }
}

void ZoneBoard::showLights(bool shown)
{
    m_showsLights = shown;
    emit showsLightsChanged();
}

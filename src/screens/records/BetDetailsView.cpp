/*
 * Turns the stakes of one round into two lists, single faces and pairs, both filled once in the
 * constructor. Every zone gets an entry, staked or not, so the page can lay out all of them.
 */
#include "screens/records/BetDetailsView.h"

#include "core/model/Vocabulary.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/// In the order of `ZoneCode::all`.
constexpr std::array zoneLabels{"yu",      "xia",     "xie",   "qian",    "ji",     "hulu",     "yuxia",
                                "yuxie",   "yuqian",  "yuji",  "yuhulu",  "xiaxie", "xiaqian",  "xiaji",
                                "xiahulu", "xieqian", "jixie", "huluxie", "jiqian", "qianhulu", "jihulu"};
// Labels and zones are paired by index, so a missing label would shift the rest. This checks the
// count alone; the order must be kept by hand.
static_assert(zoneLabels.size() == ZoneCode::all.size());

/// In the order in which the zone's name speaks them.
QList<int> facesOf(int zone)
{
    using namespace ZoneCode;
    if (isFace(zone))
        return {zone};
    // The one pair with its order written out; the others put the larger face first.
    if (zone == fish_shrimp)
        return {fish, shrimp};
    return {largerFace(zone), smallerFace(zone)};
}

} // namespace

BetDetailsView::BetDetailsView(Context &context, const DrawRecordRow &round)
    : MyBaseView(context)
{
    const Json stakes = round.stakes();
    for (size_t i = 0; i < zoneLabels.size(); ++i) {
        const int zone = ZoneCode::all[i];
        // Cut towards zero before the test for a stake: 12.9 shows as 12, and 0.5 becomes 0 and
        // counts as not staked.
        const double amount = std::trunc(stakes[QString::number(zone)].amount());
        (ZoneCode::isFace(zone) ? m_faceZones : m_pairZones)
            .append({
                .label = u"lbl_"_s + QLatin1StringView(zoneLabels[i]),
                .name = ZoneCode::getZoneName(zone),
                .faces = facesOf(zone),
                .amount = NumberUtil::decimalText(amount),
                .staked = amount != 0,
            });
    }
}

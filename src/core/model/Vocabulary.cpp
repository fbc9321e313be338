/*
 * Turns protocol codes into display names and picture names. Each table is ordered by code, so
 * moving or inserting an entry renames those after it.
 */
#include "core/model/Vocabulary.h"

#include <span>

using namespace Qt::StringLiterals;

namespace {

/// The name of a code in a table that counts from 1.
QString nameOf(int code, std::span<const char16_t *const> names)
{
    // Codes count from 1 and the array from 0; a code outside the table, such as 0, gives an empty
    // string.
    return code >= 1 && code <= std::ssize(names) ? QString::fromUtf16(names[code - 1]) : QString();
}

} // namespace

QString ZoneCode::getZoneName(int zone)
{
    static constexpr std::array faces{u"鱼", u"虾", u"蟹", u"钱", u"鸡", u"芦"};
    if (isFace(zone))
        return nameOf(zone, faces);
    if (zone == fish_shrimp) // The one pair that is spoken smaller face first.
        return u"鱼虾"_s;
    // Joins the two names larger face first, so the pair of 1 and 3 reads 蟹鱼. A code that is
    // neither face nor pair gives dashes.
    return isPair(zone) ? nameOf(largerFace(zone), faces) + nameOf(smallerFace(zone), faces) : u"--"_s;
}

QString Dice::artName(int face)
{
    static constexpr std::array names{u"faces/yu",   u"faces/xia", u"faces/xie",
                                      u"faces/qian", u"faces/ji",  u"faces/hulu"};
    return nameOf(face, names);
}

QString PlayerProp::getString(int property)
{
    // Thirteen entries: code 9 gives 备注, and 14 gives an empty string.
    static constexpr std::array names{u"密码",         u"称呼",        u"分数",        u"信用分数", u"最小单一下分",
                                      u"最大单一下分", u"最小串Q下分", u"最大串Q下分", u"备注",     u"帐号状态",
                                      u"单一基数值",   u"串Q基数值",   u"爆Q基数值"};
    return nameOf(property, names);
}

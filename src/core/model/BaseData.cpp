/*
 * Moves data between JSON objects and the wire records. One field table per record drives both
 * directions: setValue walks it and lets the field's type choose a merge overload, while getObject
 * walks it and writes out the plain fields. A member missing from its table is neither read nor
 * sent.
 */
#include "core/model/BaseData.h"

#include "core/model/GameInfo.h"
#include "core/model/GameNode.h"
#include "core/model/Player.h"
#include "core/util/NumberUtil.h"

#include <algorithm>

namespace {

// Each record's fields by key. `visit` is called with the key and a pointer to the member.

void forEachField(std::type_identity<Player>, auto visit)
{
    using R = Player;
    visit("f", &R::f), visit("id", &R::id), visit("un", &R::un), visit("nn", &R::nn), visit("ps", &R::ps);
    visit("g", &R::g), visit("ug", &R::ug), visit("gg", &R::gg), visit("bg", &R::bg), visit("tr", &R::tr);
    visit("llt", &R::llt), visit("ss", &R::ss), visit("pun", &R::pun);
    visit("sbs", &R::sbs), visit("sbb", &R::sbb), visit("mbs", &R::mbs), visit("mbb", &R::mbb);
    visit("sp", &R::sp), visit("mp", &R::mp), visit("bp", &R::bp);
    visit("rm", &R::rm), visit("on", &R::on), visit("bu", &R::bu), visit("mgg", &R::mgg);
}

// The empty tag argument selects the table by record type, so no record is needed to walk it.
void forEachField(std::type_identity<GameInfo>, auto visit)
{
    using R = GameInfo;
    visit("f", &R::f), visit("s", &R::s), visit("bs", &R::bs), visit("nt", &R::nt), visit("st", &R::st);
    visit("n", &R::n), visit("bt", &R::bt), visit("mpg", &R::mpg), visit("mb", &R::mb);
    visit("sp", &R::sp), visit("mp", &R::mp), visit("bp", &R::bp);
    visit("rs", &R::rs), visit("lr", &R::lr), visit("mwp", &R::mwp), visit("mlp", &R::mlp), visit("rn", &R::rn);
}

void forEachField(std::type_identity<Bet>, auto visit)
{
    visit("f", &Bet::f), visit("g", &Bet::g), visit("a", &Bet::a), visit("sg", &Bet::sg), visit("tg", &Bet::tg);
}

void merge(double &field, const Json &value)
{
    field = NumberUtil::roundToCents(value.number());
}

void merge(int &field, const Json &value)
{
    // Rounding comes before the conversion, so 2.999 becomes 3.00 and then 3.
    field = NumberUtil::toInt(NumberUtil::roundToCents(value.number()));
}

void merge(QString &field, const Json &value)
{
    field = value.text();
}

// An empty optional means that no leader has been reported yet; a value that is no object does not
// reset it.
void merge(std::optional<RoundLeader> &field, const Json &value)
{
    if (value.isObject())
        field = RoundLeader::from(value);
}

void merge(std::optional<QList<int>> &field, const Json &value)
{
    if (value.isArray())
        field = value.list(&Json::integer);
}

// Serves rows that have a static `from`. A list of int matches this template too, but the plain
// overload above wins.
template <typename Row>
void merge(std::optional<QList<Row>> &field, const Json &value)
{
    if (value.isArray())
        field = value.list(&Row::from);
}

} // namespace

template <typename Record>
void BaseData<Record>::setValue(const Json &source)
{
    if (!source.isObject())
        return;
    forEachField(std::type_identity<Record>(), [&](const char *key, auto member) {
        // Without this check a partial reply would overwrite the fields it leaves out. Merging
        // {"g": 12.5} into a Player changes the score and keeps the rest.
        if (const Json value = source[key]; value.exists())
            merge(static_cast<Record &>(*this).*member, value);
    });
}

template <typename Record>
QJsonObject BaseData<Record>::getObject(std::initializer_list<const char *> names) const
{
    QJsonObject object;
    forEachField(std::type_identity<Record>(), [&]([[maybe_unused]] const char *key, auto member) {
        const auto &field = static_cast<const Record &>(*this).*member;
        // Optional lists and leaders do not convert to a JSON value, so they are left out even
        // when named: asking a Player for "id" and "bu" yields only "id".
        if constexpr (std::constructible_from<QJsonValue, decltype(field)>) {
            if (names.size() == 0
                || std::ranges::any_of(names, [key](const char *name) { return qstrcmp(name, key) == 0; }))
                object.insert(QLatin1StringView(key), field);
        }
    });
    return object;
}

// The member templates are defined in this source file, so a new record needs its line here as
// well as a field table.
template struct BaseData<Bet>;
template struct BaseData<GameInfo>;
template struct BaseData<Player>;

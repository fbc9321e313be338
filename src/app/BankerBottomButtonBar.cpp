/*
 * Decides which entries the banker's bar has and keeps track of the marked one. The entries are
 * fixed from the session when the bar is made, so a change of role needs a new bar. A tap changes
 * the mark first and then sends the tapped position over the bus.
 */
#include "app/BankerBottomButtonBar.h"

#include "core/Core.h"
#include "kit/SoundFactory.h"
#include "kit/stage/Screen.h"

#include <array>

using Route::BarEntry;

namespace {

struct Look
{
    const char16_t *caption;
    const char16_t *icon;
};

/// In the order of `BarEntry`.
constexpr std::array looks{Look{u"玩家管理", u"members"}, Look{u"游戏设置", u"settings"}, Look{u"游戏房间", u"room"},
                           Look{u"历史记录", u"history"}, Look{u"功能", u"functions"}};

// `text` picks the column, caption or icon, so both lists come out in the order of the entries.
QStringList textsOf(const QList<BarEntry> &entries, const char16_t *Look::*text)
{
    QStringList texts;
    // The entry's value is the index into `looks`, so `None` must not be in the list.
    for (const BarEntry entry : entries)
        texts.append(QString::fromUtf16(looks[static_cast<size_t>(entry)].*text));
    return texts;
}

QList<BarEntry> entriesFor(const Session &session)
{
    if (!session.player.pun.isEmpty())
        return {};
    if (session.loginInfo.isTrial())
        return {BarEntry::Room, BarEntry::Functions};
    return {BarEntry::Members, BarEntry::Settings, BarEntry::Room, BarEntry::History, BarEntry::Functions};
}

} // namespace

BankerBottomButtonBar::BankerBottomButtonBar(Context &context)
    : m_context(context)
    , m_entries(entriesFor(context.core.session))
{}

QStringList BankerBottomButtonBar::captions() const
{
    return textsOf(m_entries, &Look::caption);
}

QStringList BankerBottomButtonBar::icons() const
{
    return textsOf(m_entries, &Look::icon);
}

void BankerBottomButtonBar::mark(BarEntry entry)
{
    // `indexOf` gives -1 for an entry the bar lacks. After a server login that clears the mark; in
    // the trial, marking `Members` leaves it as it was.
    const auto index = static_cast<int>(m_entries.indexOf(entry));
    if (index >= 0 || !m_context.core.session.loginInfo.isTrial())
        assign(this, m_selectedIndex, index, &BankerBottomButtonBar::selectedIndexChanged);
}

void BankerBottomButtonBar::choose(int index)
{
    // The bar needs no mark: a tap on the marked entry takes it away, and only a tap that marks one clicks.
    if (index == m_selectedIndex) {
        assign(this, m_selectedIndex, -1, &BankerBottomButtonBar::selectedIndexChanged);
    } else {
        mark(entryAt(index));
        m_context.sounds.playButton();
    }
    // Sent for an unmarking tap too. The position counts within this bar: 1 is `Settings` after a
    // server login but `Functions` in the trial.
    m_context.core.bus.dispatchCommand(CommandOfComponent::BANKER_FUNCTION_JUMP, index);
}

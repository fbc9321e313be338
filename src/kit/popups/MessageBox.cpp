/*
 * Shows message boxes and runs what was asked of their buttons. show() gives out a box and on()
 * adds actions to it. accept() and reject() turn the button into an answer by the box's type, then
 * answer() runs the matching actions in the order they were added and closes the box.
 */
#include "kit/popups/MessageBox.h"

#include <algorithm>
#include <string_view>

using namespace Qt::StringLiterals;

MessageBox *MessageBox::show(Context &context, Type type, const QString &title, const QString &text)
{
    return show(context, type, title, Html::escaped(text));
}

MessageBox *MessageBox::show(Context &context, Type type, const QString &title, const Html &message)
{
    // A server can make boxes open without end. Once there are many, a message that shows already is not shown again.
    constexpr size_t manyPopUps = 8;
    // Pop-ups of every kind count here, but only a box of equal type, title and markup is handed
    // back. With eight open and none alike, a ninth still opens.
    if (context.popUps.all().size() >= manyPopUps) {
        for (const auto &popUp : context.popUps.all()) {
            auto *box = qobject_cast<MessageBox *>(popUp.get());
            if (box && box->m_type == type && box->m_title == title && box->message() == message.markup)
                return box;
        }
    }
    return context.open<MessageBox>(type, title, message).get();
}

MessageBox::MessageBox(Context &context, Type type, QString title, Html message)
    : PopWin(context)
    , m_type(type)
    , m_title(std::move(title))
    , m_message(std::move(message))
    , m_acceptCaption(type == Type::YESNO ? u"是"_s : u"确定"_s)
    , m_rejectCaption(type == Type::YESNO ? u"否"_s : u"取消"_s)
{}

bool MessageBox::centred() const
{
    // Measured on the plain text, in UTF-16 units: 19 are centred, 20 are not.
    constexpr qsizetype shortestLeftAligned = 20;
    return m_message.plainText().size() < shortestLeftAligned;
}

void MessageBox::setCaptions(const QString &accept, const QString &reject)
{
    m_acceptCaption = accept;
    m_rejectCaption = reject;
    emit captionsChanged();
}

void MessageBox::on(Answer answer, const QObject *receiver, std::function<void()> action, std::source_location asker)
{
    // A receiver that has died reads as null, so a new object at its old address gets an entry of
    // its own. File names are compared by content, as equal names may have different pointers.
    const auto same = [&](const Action &kept) {
        return kept.answer == answer && kept.receiver == receiver && kept.asker.line() == asker.line()
               && kept.asker.column() == asker.column()
               && std::string_view(kept.asker.file_name()) == std::string_view(asker.file_name());
    };
    if (receiver && std::ranges::none_of(m_actions, same))
        m_actions.push_back({answer, receiver, asker, std::move(action)});
}

void MessageBox::accept()
{
    answer(m_type == Type::YESNO ? Answer::Yes : Answer::OK);
}

void MessageBox::reject()
{
    answer(m_type == Type::YESNO ? Answer::No : Answer::Cancel);
}

void MessageBox::answer(Answer answer)
{
    // An action may show another box, or take a later action's receiver away.
    const std::vector<Action> actions = m_actions;
    for (const Action &action : actions) {
        if (action.answer == answer && action.receiver)
            action.run();
    }
    close();
}

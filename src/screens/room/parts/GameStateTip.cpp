/*
 * Shows a text and empties it when the timer fires; both steps signal, even for an unchanged text.
 */
#include "screens/room/parts/GameStateTip.h"

GameStateTip::GameStateTip(Clock &clock)
    : m_timer(clock)
{}

void GameStateTip::show(const QString &text, Milliseconds duration)
{
    m_text = text;
    emit textChanged();
    m_timer.start(duration, [this] { close(); });
}

void GameStateTip::close()
{
    m_text.clear();
    emit textChanged();
}

/*
 * Switches the backdrop's state and passes on the signal that tells its form.
 */
#include "app/Backdrop.h"

Backdrop::Backdrop(Context &context)
    : Screen(context)
{}

void Backdrop::setInGame(bool inGame)
{
    assign(this, m_inGame, inGame, &Backdrop::inGameChanged);
}

/*
 * Switches the tab of the rules; choosing the tab already shown makes no sound and emits no
 * signal.
 */
#include "screens/menu/HelpView.h"

#include "kit/SoundFactory.h"

HelpView::HelpView(Context &context)
    : MyBaseView(context)
{}

void HelpView::select(int index)
{
    if (index == m_selectedIndex)
        return;
    sounds().playButton();
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

/*
 * Holds the text and announces only real changes, so writing back an equal text ends there.
 */
#include "kit/controls/InputField.h"

void InputField::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

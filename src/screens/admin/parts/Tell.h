#pragma once

#include "kit/popups/MessageBox.h"

/// Shows the box in which the settings views report how a request went.
inline MessageBox *tell(Context &context, const QString &text)
{
    return MessageBox::show(context, MessageBox::Type::OK, QStringLiteral("提示"), text);
}

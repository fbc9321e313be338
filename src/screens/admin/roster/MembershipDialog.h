#pragma once

#include "kit/popups/BasePopWin.h"

/// A dialog that changes who is a member of the room.
class MembershipDialog : public BasePopWin
{
    Q_OBJECT
    QML_ANONYMOUS

protected:
    MembershipDialog(Context &context, Task onChanged);

    /// Tells the opener that the server has made the change, and closes a moment later.
    void finish();

private:
    Task m_onChanged;
};

/*
 * Ends a successful change: the opener is told at once, while the dialog stays for half a second.
 */
#include "screens/admin/roster/MembershipDialog.h"

using namespace std::chrono_literals;

namespace {
constexpr Milliseconds successPause = 500ms;
} // namespace

MembershipDialog::MembershipDialog(Context &context, Task onChanged)
    : BasePopWin(context)
    , m_onChanged(std::move(onChanged))
{}

void MembershipDialog::finish()
{
    // The pause leaves the success message time to be read.
    delayClose(successPause);
    m_onChanged();
}

#include "screens/menu/FunctionView.h"

#include "core/Core.h"
#include "kit/SoundFactory.h"
#include "kit/popups/MessageBox.h"
#include "kit/stage/ViewNavigator.h"
#include "screens/menu/BankerFanKui.h"

using namespace Qt::StringLiterals;

FunctionView::FunctionView(Context &context)
    : MyBaseView(context)
    , m_pushed(navigator().depth() > 1)
{
    // Already now, so that the knob is not seen sliding into place.
    m_soundSwitch.setSelected(sounds().soundOn());
}

void FunctionView::EFFECT_END()
{
    connect(&m_soundSwitch, &ToggleSwitchMC::changed, this, [this] { sounds().setSoundOn(m_soundSwitch.selected()); });
    m_soundSwitch.setSelected(sounds().soundOn());
}

QString FunctionView::userName() const
{
    // The trial player's nickname is only a filler, which the room does not show either.
    const Session &session = core().session;
    return session.loginInfo.loginType == LoginType::PlayerTrial ? session.player.un : session.player.displayName();
}

bool FunctionView::trial() const
{
    return core().session.loginInfo.isTrial();
}

void FunctionView::showFeedback()
{
    navigator().pushView<BankerFanKui>();
}

void FunctionView::changePassword()
{
    routes().openChangePassword();
}

void FunctionView::changeAccount()
{
    auto *box = MessageBox::show(context(), MessageBox::Type::OKCANCEL, u"更换账号"_s, u"确定更换账号？"_s);
    // The box may outlast the menu, which the back key pops from under it.
    box->on(MessageBox::Answer::OK, box, [&core = core()] { core.returnToLogin(); });
}

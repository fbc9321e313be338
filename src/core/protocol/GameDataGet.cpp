/*
 * Closes the busy indicator for every reply, stops the failures common to all modules, and passes
 * the rest to the module that owns the code.
 */
#include "core/protocol/GameDataGet.h"

#include "core/Notices.h"
#include "core/bus/CommandAssistant.h"
#include "core/protocol/Errors.h"
#include "core/protocol/ProtocolModule.h"

#include <algorithm>

using namespace Qt::StringLiterals;

GameDataGet::GameDataGet(CommandAssistant &bus, Notices &notices, const Modules &modules)
    : m_bus(bus)
    , m_notices(notices)
    , m_modules(modules)
{}

void GameDataGet::serverDataGet(int module, int command, const Json &reply)
{
    using namespace BaseErrorCode;
    static constexpr std::array<int, 7> silentFailures{
        INVALID_PARAM, NO_PERMISSSION, CONNECTION_OTHER_NET_ERROR, SERVER_ERROR, SERVER_STOPPING, NO_LOGIN, NO_PLAYER};

    m_notices.closeBusy();

    if (const Json f = reply["f"]; f.isNumber()) {
        // These failures end here without a bus command, so a caller must not wait for one. Other
        // values of `f`, including 0 and those from 101 on, go on to the module.
        if (std::ranges::count(silentFailures, f.number()) > 0)
            return;
        if (f.number() == int{NOT_LOGINED}) {
            m_bus.dispatchCommand(CommandOfComponent::LOGIN_OUT);
            m_notices.showMessage(u"提示"_s, u"您的登陆状态已丢失！"_s);
            return;
        }
    }

    // The range check guards the array index: module 2 with command 3 becomes code 2003 for entry
    // 1.
    if (module >= Model::COMMON && module <= Model::FINANCE && command >= 0 && command < codesPerModule)
        m_modules[module - Model::COMMON]->dataGet(module * codesPerModule + command, reply);
}

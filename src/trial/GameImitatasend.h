#pragma once

#include "core/Core.h"
#include "core/protocol/Codes.h"

namespace GameImitatasend {

/// The one door from the trial into the reply path. The screens' handlers have run when it returns.
inline void Gamesend(Core &core, int code, const QJsonObject &object)
{
    core.replyRouter.serverDataGet(code / codesPerModule, code % codesPerModule, object);
}

} // namespace GameImitatasend

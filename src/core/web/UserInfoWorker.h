#pragma once

#include "core/web/BasicLoader.h"
#include "platform/Timer.h"

/// The signed heartbeat to the web API. Its answers and failures are ignored.
class UserInfoWorker final : public BasicLoader
{
public:
    static constexpr Milliseconds INTERVAL{60'000};

    explicit UserInfoWorker(Core &core);

    /// Sends a heartbeat now and one every interval. Later calls do nothing.
    void start();
    void loadData();

private:
    FormFields m_identity;
    Timer m_timer;
};

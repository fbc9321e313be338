#include "platform/WaitUntil.h"
#include "platform/system/ServiceThread.h"
#include "platform/system/SystemLocation.h"
#include "support/SilentBus.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace {

// A location service that owns its name and never answers holds up Qt's first question to it until the bus gives up.
// The location thread waits for it; the caller does not, not even to destroy the location.
TEST(SystemLocation, ASilentServiceHoldsUpNoCall)
{
    SilentLocationService service;
    ASSERT_TRUE(service.ready());
    auto location = std::make_unique<SystemLocation>();
    int failures = 0;
    QObject::connect(location.get(), &Location::failed, [&failures] { ++failures; });

    ASSERT_TRUE(location->isSupported());
    location->startUpdates(60s);
    ASSERT_TRUE(service.wasAsked());
    location->stopUpdates();
    location->startUpdates(60s);
    EXPECT_FALSE(location->carriedOut(QDeadlineTimer(0)));
    location.reset();
    EXPECT_FALSE(ServiceThread::threadsLeftBehindEnded(QDeadlineTimer(0)));

    // Once the service goes, the call fails, and the thread left behind ends; nothing reaches the location that went.
    service.leave();
    EXPECT_TRUE(ServiceThread::threadsLeftBehindEnded(QDeadlineTimer(std::chrono::seconds(60))));
    QCoreApplication::processEvents();
    EXPECT_EQ(failures, 0);
}

// Where no location service runs, the system's source knows no way of finding the position, and says so.
TEST(SystemLocation, WithoutALocationServiceTheUpdatesFail)
{
    SilentLocationService bus;
    ASSERT_TRUE(bus.ready());
    bus.leave();
    SystemLocation location;
    int failures = 0;
    QObject::connect(&location, &Location::failed, [&failures] { ++failures; });
    location.startUpdates(60s);
    EXPECT_TRUE(waitUntil([&] { return failures == 1; }));
}

} // namespace

/*
 * Tests in which order a command bus calls its channels, and what a round of delivery does when a
 * handler alters its own channel. Handlers made by the fixture append a letter to one shared
 * string, so the delivery order can be read off it.
 */
#include "core/bus/ChannelOwner.h"
#include "core/bus/CommandAssistant.h"
#include "core/bus/CommandChannel.h"

#include <gtest/gtest.h>

namespace {

struct Bus : testing::Test
{
    std::unique_ptr<CommandChannel> listener(
        char name, ChannelOwner &owner, const std::function<void()> &then = [] {})
    {
        auto channel = std::make_unique<CommandChannel>(bus, owner);
        // The letter is added after then(), so a handler whose action destroys its own channel
        // still uses its captures afterwards. The bus has to keep a running handler alive.
        channel->addCommand(1, [this, name, then](const Command &) {
            then();
            heard += name;
        });
        return channel;
    }

    std::string hearers(Delivery delivery)
    {
        heard.clear();
        bus.dispatchCommand(1, {}, delivery);
        return heard;
    }

    CommandAssistant bus;
    ChannelOwner screen;
    std::string heard;
};

TEST_F(Bus, DeliversInOpeningOrderAndPassesOverTheSender)
{
    ChannelOwner visitor;
    const auto a = listener('a', visitor);
    const auto b = listener('b', screen);
    a->dispatchCommand(1);
    EXPECT_EQ(heard, "b");
    EXPECT_EQ(hearers(Delivery::First), "a");
    EXPECT_EQ(hearers(Delivery::All), "ab");
    emit visitor.removedFromScreen();
    EXPECT_EQ(hearers(Delivery::All), "b");
    emit visitor.addedToScreen();
    // Coming back to the screen puts a channel at the end of the line, hence "ba".
    EXPECT_EQ(hearers(Delivery::All), "ba");
}

TEST_F(Bus, AHandlerMayCloseEmptyOrDestroyItsOwnChannel)
{
    std::unique_ptr<CommandChannel> a;
    // When a closes or is destroyed, b, the next in line, misses that round. A closed channel
    // still runs its second handler, a cleared one does not.
    const std::pair<std::function<void()>, const char *> cases[]{
        {[&] { a->close(); }, "a2c"}, {[&] { a->clear(); }, "abc"}, {[&] { a.reset(); }, "ac"}};
    for (const auto &[action, expected] : cases) {
        a = listener('a', screen, action);
        a->addCommand(1, [this](const Command &) { heard += '2'; });
        const auto b = listener('b', screen);
        const auto c = listener('c', screen);
        EXPECT_EQ(hearers(Delivery::All), expected);
        EXPECT_EQ(hearers(Delivery::All), "bc");
    }
}

} // namespace

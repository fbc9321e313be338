// Received bytes, through the framing, the routers and the modules into the records.

#include "core/bus/CommandChannel.h"
#include "core/model/GameInfo.h"
#include "core/util/NumberUtil.h"
#include "support/CoreRig.h"

namespace {

void readRecords(const Command &command)
{
    GameInfo::from(command.data).getObject();
    NumberUtil::qianWeiNumberSWZF(Player::from(command.data).usableScore());
    GameNode round;
    round.setRecord(command.data);
    round.setMyBetPool(command.data["l"]);
    round.pushMyBet(Bet::from(command.data));
    round.cancelBet(command.data["a"].integer());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size)
{
    CoreRig rig;
    CommandChannel channel(rig.core.bus);
    channel.open();
    for (int module = Model::COMMON; module <= Model::FINANCE; ++module) {
        for (int command = 1; command <= CommandOfGame::GAME_OVER % codesPerModule; ++command)
            channel.addCommand(module * codesPerModule + command, readRecords);
    }
    rig.core.connectServer();
    rig.clock.runDue();

    // Once as a stream that arrives in two pieces, and once as a body, so that changes of length reach the records.
    const QByteArray bytes(data, static_cast<qsizetype>(size));
    rig.socket.deliver(bytes.first(bytes.size() / 2));
    rig.socket.deliver(bytes.sliced(bytes.size() / 2));
    rig.clock.runDue();
    rig.socket.drop();
    rig.clock.advance(MySocket::retryDelay);
    rig.socket.deliver(SocketFrame::wrap(bytes.mid(SocketFrame::headerSize)));
    rig.clock.runDue();
    return 0;
}

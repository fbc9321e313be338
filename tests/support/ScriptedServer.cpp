/*
 * Plays the far end of a fake socket. Whatever the client writes goes through `read`, which cuts
 * it into frames, counts the heartbeats and queues the rest, oldest first, for the test to take.
 * Frames the other way go out through `send`, which needs a connected socket.
 */
#include "support/ScriptedServer.h"

#include "core/protocol/Codes.h"
#include "core/util/ObjectUtil.h"

#include <gmock/gmock.h>

ScriptedServer::ScriptedServer(FakeSocket &socket, ManualClock &clock)
    : m_socket(socket)
    , m_clock(clock)
{
    socket.onWritten = [this](const QByteArray &bytes) { read(bytes); };
}

ScriptedServer::~ScriptedServer()
{
    m_socket.onWritten = {};
    EXPECT_THAT(m_requests, testing::IsEmpty()) << "requests that the test did not expect";
}

QByteArray ScriptedServer::frame(int code, const QByteArray &body)
{
    return SocketFrame::wrap(PayloadHeader{code / codesPerModule, code % codesPerModule, 0}.toBytes() + body);
}

void ScriptedServer::send(int code, const Json &body)
{
    ASSERT_TRUE(m_socket.isConnected());
    m_socket.deliver(frame(code, body.isMissing() ? QByteArray() : ObjectUtil::stringJson(body)));
    m_clock.runDue();
}

std::vector<int> ScriptedServer::takeCodes()
{
    std::vector<int> codes;
    for (const Request &request : takeRequests())
        codes.push_back(request.code);
    return codes;
}

Json ScriptedServer::expect(int code)
{
    // A mismatch leaves the queue as it is, so the request is still there for a later take, or for
    // the destructor to report.
    if (m_requests.empty() || m_requests.front().code != code) {
        ADD_FAILURE() << "expected request " << code << ", but have " << testing::PrintToString(m_requests);
        return {};
    }
    Json body = m_requests.front().body;
    m_requests.erase(m_requests.begin());
    return body;
}

Json ScriptedServer::answer(int code, const Json &body)
{
    // Taken before the reply goes out, so requests that the reply sets off are not mistaken for
    // this one.
    Json request = expect(code);
    send(code, body);
    return request;
}

void ScriptedServer::read(const QByteArray &bytes)
{
    m_reader.append(bytes);
    // One write may hold several frames or part of one; an unfinished frame stays in the reader
    // until its remaining bytes come.
    while (const auto payload = m_reader.next()) {
        const PayloadHeader header = PayloadHeader::read(*payload).value_or(PayloadHeader());
        const int code = header.module * codesPerModule + header.command;
        if (code != CommandOfCommon::PING) {
            m_requests.push_back({code, ObjectUtil::objectJson(payload->mid(PayloadHeader::size))});
            continue;
        }
        ++heartbeats;
        if (answersHeartbeats)
            m_socket.deliver(frame(code, "{}"));
    }
}

void PrintTo(const ScriptedServer::Request &request, std::ostream *out)
{
    *out << request.code << ' ';
    PrintTo(request.body, out);
}

/*
 * Frames outgoing payloads and recovers them from a stream that may be split at any byte.
 * `FrameReader` gathers bytes with `append`, and `next` is called until it returns nothing;
 * `PayloadHeader` then converts the three integers that open a payload.
 */
#include "core/net/SocketFrame.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

QByteArray bigEndianBytes(qint32 value)
{
    QByteArray bytes(sizeof value, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

qint32 bigEndianAt(QByteArrayView bytes, qsizetype offset)
{
    return qFromBigEndian<qint32>(bytes.sliced(offset, sizeof(qint32)).data());
}

} // namespace

QByteArray SocketFrame::wrap(const QByteArray &payload)
{
    return head.toByteArray() + bigEndianBytes(static_cast<qint32>(payload.size())) + payload;
}

void FrameReader::append(const QByteArray &bytes)
{
    // Bytes already consumed are removed here, once per arrival, so that cutting many frames from
    // one buffer does not shift the rest each time.
    m_buffer.remove(0, m_position);
    m_position = 0;
    m_buffer.append(bytes);
}

std::optional<QByteArray> FrameReader::next()
{
    using namespace SocketFrame;
    while (m_buffer.size() - m_position >= headerSize) {
        const auto rest = QByteArrayView(m_buffer).sliced(m_position);
        const qsizetype length = bigEndianAt(rest, head.size());
        if (!rest.startsWith(head) || length < 0 || length > payloadLimit) {
            // Looks for the marker's first byte alone, so a marker cut off at the buffer's end is
            // kept. Starting at 1 guarantees progress.
            const qsizetype candidate = rest.indexOf(head.front(), 1);
            m_position += candidate < 0 ? rest.size() : candidate;
            continue;
        }
        // The position stays put until the frame is whole: a length of 5 needs 17 bytes.
        if (rest.size() < headerSize + length)
            break;
        m_position += headerSize + length;
        return rest.sliced(headerSize, length).toByteArray();
    }
    return std::nullopt;
}

void FrameReader::clear()
{
    m_buffer.clear();
    m_position = 0;
}

std::optional<PayloadHeader> PayloadHeader::read(QByteArrayView payload)
{
    if (payload.size() < size)
        return std::nullopt;
    return PayloadHeader{bigEndianAt(payload, 0), bigEndianAt(payload, 4), bigEndianAt(payload, 8)};
}

QByteArray PayloadHeader::toBytes() const
{
    return bigEndianBytes(module) + bigEndianBytes(command) + bigEndianBytes(sequence);
}

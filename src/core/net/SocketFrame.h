#pragma once

#include <QByteArray>

#include <optional>

/// The unit on the wire: an eight-byte marker, the payload's length as a big-endian 32-bit integer, the payload.
namespace SocketFrame {

inline constexpr QByteArrayView head{"\x54\x52\x56\x44\x48\x45\x41\x44"};
inline constexpr qsizetype headerSize = 12;
/// A longer length, like a negative one, marks a damaged frame.
inline constexpr qsizetype payloadLimit = qsizetype(4) * 1024 * 1024;

QByteArray wrap(const QByteArray &payload);

} // namespace SocketFrame

/// Cuts a stream into payloads, skipping whatever is no frame, in time linear in the bytes received.
class FrameReader
{
public:
    void append(const QByteArray &bytes);
    /// The next complete payload, if there is one.
    std::optional<QByteArray> next();
    void clear();

private:
    QByteArray m_buffer;
    /// How much of the buffer has been cut or skipped.
    qsizetype m_position = 0;
};

/// The start of every payload: three big-endian 32-bit integers. JSON text follows.
struct PayloadHeader
{
    static constexpr qsizetype size = 12;

    qint32 module = 0;
    qint32 command = 0;
    qint32 sequence = 0;

    static std::optional<PayloadHeader> read(QByteArrayView payload);
    QByteArray toBytes() const;
};

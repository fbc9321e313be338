#include "standin/Frame.h"

#include <QDataStream>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

namespace standin {
namespace {

constexpr QByteArrayView marker = "TRVDHEAD";
constexpr qsizetype prefixSize = 12; // the marker and the length
constexpr qsizetype headerSize = 12; // module, command and sequence number
constexpr int codesPerModule = 1000;

// QJsonDocument holds only arrays and objects, but a request without data is the bare text "". Both directions
// therefore pass through an array of one.
QByteArray toText(const QJsonValue &value)
{
    if (value.isUndefined())
        return {};
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

QJsonValue fromText(const QByteArray &text)
{
    return QJsonDocument::fromJson('[' + text + ']').array().at(0);
}

qint32 numberAt(const QByteArray &bytes, qsizetype offset)
{
    return qFromBigEndian<qint32>(bytes.constData() + offset);
}

} // namespace

QByteArray encode(const Frame &frame)
{
    const QByteArray text = toText(frame.body);
    QByteArray numbers;
    QDataStream(&numbers, QIODevice::WriteOnly)
        << static_cast<qint32>(headerSize + text.size()) << frame.code / codesPerModule << frame.code % codesPerModule
        << frame.sequence;
    return marker.toByteArray() + numbers + text;
}

std::optional<Frame> takeFrame(QByteArray &buffer)
{
    while (buffer.size() >= prefixSize) {
        const qsizetype length = numberAt(buffer, marker.size());
        if (!buffer.startsWith(marker) || length < headerSize) {
            buffer.remove(0, 1);
            continue;
        }
        if (buffer.size() < prefixSize + length)
            break;

        const QByteArray payload = buffer.sliced(prefixSize, length);
        buffer.remove(0, prefixSize + length);
        const qint64 code = qint64{numberAt(payload, 0)} * codesPerModule + numberAt(payload, 4);
        return Frame{static_cast<int>(code), numberAt(payload, 8), fromText(payload.sliced(headerSize))};
    }
    return std::nullopt;
}

} // namespace standin

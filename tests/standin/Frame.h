#pragma once

#include <QByteArray>
#include <QJsonValue>

#include <optional>

namespace standin {

/// One message on the game connection. An undefined body stands for one that is absent or is not JSON.
struct Frame
{
    int code = 0;
    qint32 sequence = 0;
    QJsonValue body;
};

QByteArray encode(const Frame &frame);

/// Cuts the next whole frame off the front of `buffer`, skipping whatever cannot begin one.
std::optional<Frame> takeFrame(QByteArray &buffer);

} // namespace standin

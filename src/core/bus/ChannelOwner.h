#pragma once

#include <QObject>

/// Something that comes on screen and leaves it. Its channels are open in between.
class ChannelOwner : public QObject
{
    Q_OBJECT

signals:
    void addedToScreen();
    void removedFromScreen();
};

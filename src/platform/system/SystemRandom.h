#pragma once

#include "platform/Random.h"

#include <QRandomGenerator>
#include <QUuid>

/// The system's generator, which is fit for passwords too.
class SystemRandom final : public Random
{
public:
    double uniform() override { return QRandomGenerator::system()->generateDouble(); }
    QString uniqueId() override { return QUuid::createUuid().toString(QUuid::WithoutBraces); }
};

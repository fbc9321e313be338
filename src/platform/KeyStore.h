#pragma once

#include <QByteArray>

#include <functional>

/// The device's secure storage, holding the application's one secret. Answers come later and may take a prompt.
class KeyStore
{
public:
    enum class Outcome { Found, Missing, Unavailable };

    virtual ~KeyStore() = default;

    virtual void read(std::function<void(Outcome, const QByteArray &secret)> done) = 0;
    virtual void write(const QByteArray &secret, std::function<void(bool stored)> done) = 0;
};

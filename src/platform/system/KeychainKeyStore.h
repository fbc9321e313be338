#pragma once

#include "platform/KeyStore.h"

#include <QObject>

/// The desktop's key ring or the phone's key chain, through QtKeychain.
class KeychainKeyStore final : public KeyStore
{
public:
    void read(std::function<void(Outcome, const QByteArray &)> done) override;
    void write(const QByteArray &secret, std::function<void(bool)> done) override;

private:
    /// Keeps a job that outlives the store from answering.
    QObject m_context;
};

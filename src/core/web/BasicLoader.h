#pragma once

#include "platform/HttpClient.h"

#include <QObject>

class Json;
struct Core;

/// One form POST to the web API, which may be sent again and again.
class BasicLoader : public QObject
{
public:
    /// Cancels the request in flight. So do sending again and destroying the loader.
    void close() { m_call.reset(); }

protected:
    BasicLoader(Core &core, const QString &subURL);

    void post(const FormFields &form, const QByteArray &userAgent = {});
    /// The answer is nothing when it was not JSON.
    virtual void onComplete(const Json & /*answer*/) {}
    virtual void onError() {}

    Core &core() const { return m_core; }

private:
    Core &m_core;
    QUrl m_url;
    std::unique_ptr<HttpCall> m_call;
};

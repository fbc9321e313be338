#pragma once

#include "core/store/StoreKey.h"
#include "core/util/Json.h"

class Notices;

/// The local store: one flat JSON object in a file of the user's alone, replaced atomically at every change.
///
/// A file that cannot be read is kept aside and the run starts as a first run. One that cannot be written is
/// reported once, to the user as well when there are notices, and the run goes on from memory.
class CookieUtil
{
public:
    /// With an empty path nothing outlasts the run.
    explicit CookieUtil(QString path, Notices *notices = nullptr);

    /// In the application's own folder: on a phone no other application reads it, and it goes when the application is
    /// removed. Set the application name first; with no organisation name a desktop keeps the folder that it always
    /// had.
    static QString defaultPath();

    Json getValue(const QString &key) const { return m_data.value(key); }
    void setValue(const QString &key, const Json &value);
    /// Writes keys that belong together in one go.
    void setValues(const QJsonObject &values);
    const QJsonObject &data() const { return m_data; }

    bool isSet(const QString &flag) const { return getValue(flag) == Json(true); }
    /// Sets the flag; true when it was not set before.
    bool setOnce(const QString &flag);

private:
    void load();
    void flush();

    QString m_path;
    Notices *m_notices = nullptr;
    QJsonObject m_data;
    bool m_failureReported = false;
};

#pragma once

#include <QString>

#include <optional>

class Json;

/// What the configuration file says for one platform.
struct Release
{
    QString host;
    quint16 port = 0;
    QString version;

    /// None for a platform other than "android" and "ios", and for a section that is missing or incomplete.
    static std::optional<Release> from(const Json &file, const QString &platform);

    /// False when either version is not three numbers joined by points.
    bool isNewerThan(const QString &installedVersion) const;
};

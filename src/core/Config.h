#pragma once

#include <QString>
#include <QUrl>

/// The settings of a deployment, named as in marivend.ini. No key, password or outside host is built in.
struct Config
{
    /// The configuration host: scheme and host.
    QString url = QStringLiteral("http://127.0.0.1:9961");
    /// The game server. The configuration file replaces both for a platform that it knows.
    QString socketHost = QStringLiteral("127.0.0.1");
    quint16 socketPort = 9960;

    QUrl androidUpdateUrl;
    QUrl iosUpdateUrl;
    /// The page that the trial's offer of more score opens.
    QUrl promotionUrl;

    /// The web API: scheme and host.
    QString apiUrl = QStringLiteral("http://127.0.0.1:9961");
    QString clientType = QStringLiteral("mvdbet");
    QString clientLang = QStringLiteral("zh-tw");
    QString signKey;

    /// The password of a quickly added member; empty for fresh random digits.
    QString defaultMemberPassword;
};

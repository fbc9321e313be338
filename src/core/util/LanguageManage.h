#pragma once

#include <QHash>
#include <QString>

/// The login screen's status texts, from the embedded language files.
class LanguageManage
{
public:
    /// Empty for a key that the language lacks.
    QString getAttribute(const QString &key);
    /// "zh_TW" or "en_US"; anything else is "zh_CN".
    void setType(const QString &type);

private:
    QHash<QString, QString> m_texts;
};

/*
 * Holds the settings in memory, reads the file once at construction and writes the whole object
 * back when a value really changes. Every setter ends in `setValues`, which alone decides whether
 * to write.
 */
#include "core/store/CookieUtil.h"

#include "core/Notices.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

using namespace Qt::StringLiterals;

CookieUtil::CookieUtil(QString path, Notices *notices)
    : m_path(std::move(path))
    , m_notices(notices)
{
    // A file not there yet, or an empty path, is a plain first run; `load` would take it for an
    // unreadable one.
    if (QFileInfo(m_path).isFile())
        load();
}

QString CookieUtil::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + u"/mvdGame2.json"_s;
}

void CookieUtil::setValue(const QString &key, const Json &value)
{
    // A missing value is stored as null, because inserting an undefined one would remove the key.
    // Both read as not existing.
    setValues({{key, value.exists() ? value.value() : QJsonValue()}});
}

void CookieUtil::setValues(const QJsonObject &values)
{
    const QJsonObject before = m_data;
    for (auto entry = values.begin(); entry != values.end(); ++entry)
        m_data.insert(entry.key(), entry.value());
    if (m_data != before && !m_path.isEmpty())
        flush();
}

bool CookieUtil::setOnce(const QString &flag)
{
    // Has to be read before the flag is set, or the answer would be false every time.
    const bool first = !isSet(flag);
    setValue(flag, true);
    return first;
}

void CookieUtil::load()
{
    QFile file(m_path);
    const auto document = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    if (document.isObject()) {
        m_data = document.object();
        return;
    }

    // Looks for a free name, as a rename does not replace a file: ".unreadable", then
    // ".unreadable2", ".unreadable3".
    QString aside = m_path + u".unreadable"_s;
    for (int number = 2; QFile::exists(aside); ++number)
        aside = m_path + u".unreadable%1"_s.arg(number);
    file.rename(aside);
}

void CookieUtil::flush()
{
    QDir().mkpath(QFileInfo(m_path).path());
    QSaveFile file(m_path);
    // Permissions are narrowed before the content goes in. A step that fails skips the rest, and
    // without the commit the old file stays.
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
                         && file.write(QJsonDocument(m_data).toJson()) >= 0 && file.commit();
    // The exchange runs only after a failure: the first one gets past this line, later ones
    // return.
    if (written || std::exchange(m_failureReported, true))
        return;
    qWarning("Cannot write %s: %s. Nothing will be remembered.", qUtf8Printable(m_path),
             qUtf8Printable(file.errorString()));
    if (m_notices)
        m_notices->showMessage(u"警告"_s, u"本地数据保存失败，退出后将无法保留本次的设置！"_s);
}

/*
 * Looks up interface texts by key from one XML resource for each language, loaded at the first
 * lookup or by `setType`.
 */
#include "core/util/LanguageManage.h"

#include <QFile>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

QString LanguageManage::getAttribute(const QString &key)
{
    // After a failed load the map is still empty, so the next lookup tries again.
    if (m_texts.isEmpty())
        setType({});
    return m_texts.value(key);
}

void LanguageManage::setType(const QString &type)
{
    m_texts.clear();
    QFile file(u":/lang/%1.xml"_s.arg(type == u"zh_TW" || type == u"en_US" ? type : u"zh_CN"_s));
    if (!file.open(QIODevice::ReadOnly))
        return;

    QXmlStreamReader reader(&file);
    // Enters the root; each child is then one text, with its tag name as the key.
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        const QString key = reader.name().toString();
        m_texts.insert(key, reader.readElementText());
    }
}

/*
 * Computes an MD5 digest as text through Qt, and offers two helpers on 32-bit words that work
 * apart from it.
 */
#include "core/util/MD5.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <bit>

QString MD5::hash(const QString &text)
{
    QByteArray bytes;
    for (const QChar character : text)
        bytes.append(static_cast<char>(character.cell()));
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString MD5::toHex(quint32 word, bool bigEndian)
{
    // The swap puts the lowest byte first: 0x12345678 gives "78563412".
    return QString::number(bigEndian ? word : qbswap(word), 16).rightJustified(8, u'0');
}

quint32 MD5::rol(quint32 word, int count)
{
    return std::rotl(word, count);
}

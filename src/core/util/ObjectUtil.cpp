/*
 * Converts between JSON text and values, and prints a value as an indented tree. Parsing tries the
 * text as a whole document first and then once more inside brackets, which admits bare values. Web
 * answers are decoded and trimmed before they take the same path.
 */
#include "core/util/ObjectUtil.h"

#include "core/util/StringUtil.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

// QJsonDocument knows objects and arrays only, so a bare value travels as the one element of an array.

QByteArray ObjectUtil::stringJson(const Json &value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value.value()}).toJson(QJsonDocument::Compact);
    // Cuts off the brackets of the wrapping array: "[5]" becomes "5".
    return array.sliced(1, array.size() - 2);
}

Json ObjectUtil::objectJson(const QByteArray &text)
{
    QJsonParseError failure;
    const QJsonDocument document = QJsonDocument::fromJson(text, &failure);
    if (document.isObject())
        return document.object();
    if (document.isArray())
        return document.array();

    // One damaged character in a nickname is no reason to lose the whole reply.
    const QByteArray mended =
        failure.error == QJsonParseError::IllegalUTF8String ? QString::fromUtf8(text).toUtf8() : text;
    const QJsonArray array = QJsonDocument::fromJson('[' + mended + ']').array();
    // Inside the brackets "1,2" parses as two elements and an empty text as none. Neither is a
    // single value, so both give nothing.
    return array.size() == 1 ? Json(array.first()) : Json();
}

Json ObjectUtil::answerJson(const QByteArray &answer)
{
    return objectJson(StringUtil::trim(QString::fromUtf8(answer)).toUtf8());
}

QString ObjectUtil::stringCommon(const Json &value, const QString &indent)
{
    if (value == Json(QString()))
        return u"(空字符串)"_s;

    QString plain;
    QString nested;
    int nestedCount = 0;
    const auto describe = [&](const QString &key, const Json &member) {
        const QString start = indent + key + u" = "_s;
        if (member.isObject() || member.isArray()) {
            // The number counts the nested members of this level from 0 and starts again in each
            // deeper one, as in "a = (Object) #0". Only the fixed part passes through arg, so a
            // key that contains "%1" is left alone.
            nested += start + (member.isArray() ? u"(Array) #%1\n"_s : u"(Object) #%1\n"_s).arg(nestedCount++)
                      + stringCommon(member, indent + u"    "_s);
        } else {
            plain += start + (member.exists() ? member.text() : u"null"_s) + u'\n';
        }
    };

    for (const QString &key : value.value().toObject().keys())
        describe(key, value[key]);
    int index = 0;
    for (const Json &item : value.items())
        describe(u"[%1]"_s.arg(index++), item);
    return plain + nested;
}

#include "kit/controls/Html.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

Html Html::escaped(const QString &text)
{
    return {text.toHtmlEscaped().replace(u"  "_s, u" &nbsp;"_s).replace(u'\n', u"<br>"_s)};
}

QString Html::sanitized() const
{
    // A "<" that does not begin a tag of the subset goes, with the rest of its tag.
    static const QRegularExpression foreignTag(
        uR"(<(?!/?(?:b|i|u|p|br|font)\s*/?>|font color=(["'])#?\w+\1>)[^<>]*>?)"_s,
        QRegularExpression::CaseInsensitiveOption);
    // No expression matches anywhere in a text that holds half a surrogate pair, so those are replaced first.
    const QList<uint> characters = markup.toUcs4();
    const std::u32string whole(characters.begin(), characters.end());
    return QString::fromStdU32String(whole).remove(foreignTag);
}

QString Html::plainText() const
{
    static const QRegularExpression tag(u"<[^>]*>"_s);
    QString text = sanitized().remove(tag);
    for (const auto &[entity, character] :
         {std::pair{"&lt;"_L1, u'<'}, {"&gt;"_L1, u'>'}, {"&quot;"_L1, u'"'}, {"&nbsp;"_L1, u' '}, {"&amp;"_L1, u'&'}})
        text.replace(entity, QChar(character));
    return text;
}

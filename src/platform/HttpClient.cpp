#include "platform/HttpClient.h"

QByteArray encodeForm(const FormFields &fields)
{
    // Not QUrlQuery: it leaves "+" as it is, which a server reads as a space.
    QByteArrayList pairs;
    for (const auto &[name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

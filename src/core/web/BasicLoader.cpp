/*
 * Sends a form to one address of the web API and passes the outcome to a virtual method of the
 * derived loader: the parsed answer if the exchange completed, otherwise a bare error without its
 * kind.
 */
#include "core/web/BasicLoader.h"

#include "core/Core.h"
#include "core/util/ObjectUtil.h"

BasicLoader::BasicLoader(Core &core, const QString &subURL)
    : m_core(core)
    , m_url(core.config.apiUrl + subURL)
{}

void BasicLoader::post(const FormFields &form, const QByteArray &userAgent)
{
    m_call = m_core.platform.http.send({m_url, HttpRequest::Method::Post, form, userAgent},
                                       [this](const HttpAnswer &answer) {
                                           if (answer.outcome == HttpAnswer::Outcome::Complete)
                                               onComplete(ObjectUtil::answerJson(answer.body));
                                           else
                                               onError();
                                       });
}

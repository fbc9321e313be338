/*
 * Posts a signed heartbeat at a fixed interval. The fields that identify the client are gathered
 * once, on construction; position, time and signature are made anew for each report and appended
 * to them.
 */
#include "core/web/UserInfoWorker.h"

#include "core/Core.h"
#include "core/util/MD5.h"

using namespace Qt::StringLiterals;

UserInfoWorker::UserInfoWorker(Core &core)
    : BasicLoader(core, u"/api/heartbeat"_s)
    , m_identity{{u"sign_key"_s, core.config.signKey},
                 {u"client_uid"_s, core.sysCap.MAC()},
                 {u"client_name"_s, core.config.clientType},
                 {u"client_version"_s, core.sysCap.version()},
                 {u"client_lang"_s, core.config.clientLang}}
    , m_timer(core.platform.clock)
{}

void UserInfoWorker::start()
{
    if (m_timer.isActive())
        return;
    m_timer.startRepeating(INTERVAL, [this] { loadData(); });
    // The timer's first turn comes only after a full interval, so the first report is sent here.
    loadData();
}

void UserInfoWorker::loadData()
{
    const SysCapUtil &sysCap = core().sysCap;
    const QString timestamp = QString::number(core().platform.clock.wallTime() / 1000);
    // The signature is the hash of the very timestamp text that is sent, followed by the key, so
    // both must come from one reading of the clock.
    const FormFields report{{u"client_geo"_s, sysCap.position()},
                            {u"timestamp"_s, timestamp},
                            {u"sign_code"_s, MD5::hash(timestamp + core().config.signKey)}};
    // The name holds characters outside ASCII, which do not belong in a header as they are.
    const QByteArray userAgent =
        QUrl::toPercentEncoding(u"Marivend下分版"_s) + u"%1(%2)"_s.arg(sysCap.version(), sysCap.platform()).toUtf8();
    post(m_identity + report, userAgent);
}

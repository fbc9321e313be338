#include "screens/login/Release.h"

#include "core/util/Json.h"
#include "core/util/NumberUtil.h"

#include <limits>

namespace {

double versionValue(const QString &version)
{
    const auto part = [&](int index) { return NumberUtil::parse(version.section(u'.', index, index)); };
    return part(0) * 10'000 + part(1) * 100 + part(2);
}

} // namespace

std::optional<Release> Release::from(const Json &file, const QString &platform)
{
    if (platform != u"android" && platform != u"ios")
        return std::nullopt;

    const Json section = file[platform];
    const double port = section["port"].amount();
    if (section["host"].text().isEmpty() || !section["version"].exists() || port < 1
        || port > std::numeric_limits<quint16>::max())
        return std::nullopt;
    return Release{section["host"].text(), static_cast<quint16>(port), section["version"].text()};
}

bool Release::isNewerThan(const QString &installedVersion) const
{
    return versionValue(installedVersion) < versionValue(version);
}

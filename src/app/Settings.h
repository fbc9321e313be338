#pragma once

#include "core/Config.h"

#include <QSize>

#include <optional>
#include <variant>

/// What the user sets outside the client: marivend.ini and the command line.
namespace Settings {

struct Mistake
{
    /// One line that says where it is and what is wrong.
    QString message;
};

using Result = std::variant<Config, Mistake>;

QString defaultPath();
Result load(const QString &path);
/// `source` names the text in a mistake.
Result parse(const QString &text, const QString &source);

/// "640x960".
std::optional<QSize> parseSize(const QString &text);

} // namespace Settings

#pragma once

#include "core/util/NumberUtil.h"
#include "kit/controls/InputField.h"

/// Numbers on their way into and out of the settings' inputs.
namespace Entry {

/// 0 for an empty input; not-a-number for a text that is none, such as a lone point.
inline double number(const InputField &field)
{
    return field.isEmpty() ? 0 : NumberUtil::parse(field.text());
}

inline void show(InputField &field, double value)
{
    field.setText(NumberUtil::decimalText(value));
}

} // namespace Entry

#pragma once

#include "core/util/NumberUtil.h"
#include "kit/controls/InputField.h"

/// Numbers on their way into and out of inputs.
namespace Entry {

/// Not-a-number for a text that is none, such as a lone point.
inline double number(const InputField &field, double whenEmpty = 0)
{
    return field.isEmpty() ? whenEmpty : NumberUtil::parse(field.text());
}

inline void show(InputField &field, double value)
{
    field.setText(NumberUtil::decimalText(value));
}

} // namespace Entry

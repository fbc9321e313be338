#pragma once

#include "core/util/Json.h"

#include <initializer_list>

/// The base of the wire records, whose fields bear the protocol's short keys.
template <typename Record>
struct BaseData
{
    /// The result code of the last reply merged.
    int f = 0;

    /// Merges a reply object. Unknown keys and nulls are passed over, numbers are rounded to two decimals, and a list
    /// or an object of the wrong kind leaves its field as it was.
    void setValue(const Json &source);
    /// The named plain fields as a request body; all of them when none is named.
    QJsonObject getObject(std::initializer_list<const char *> names = {}) const;

    static Record from(const Json &source)
    {
        Record record;
        record.setValue(source);
        return record;
    }
};

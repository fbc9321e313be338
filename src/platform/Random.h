#pragma once

#include <QString>

/// The only source of chance.
class Random
{
public:
    virtual ~Random() = default;

    /// Uniform in [0, 1).
    virtual double uniform() = 0;
    /// A fresh identifier in GUID form.
    virtual QString uniqueId() = 0;

    /// Uniform among 0 to `bound` - 1.
    int below(int bound) { return static_cast<int>(uniform() * bound); }
};

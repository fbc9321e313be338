#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>

#include <concepts>
#include <optional>

/// A value from outside, read through total conversions: missing, null, the wrong kind, not-a-number and out of
/// range all have a defined answer, so no reader has to check before it reads.
class Json
{
public:
    /// Far beyond any real text. Laying out the megabytes that a frame can hold would freeze the screen.
    static constexpr qsizetype longestText = 10'000;

    /// Nothing: what a missing key, or text that is not JSON, reads as.
    Json() = default;

    template <typename T>
        requires(!std::same_as<std::remove_cvref_t<T>, Json>) && std::constructible_from<QJsonValue, T>
    Json(T &&value) // NOLINT(bugprone-forwarding-reference-overload): the constraint rules out copies
        : m_value(std::forward<T>(value))
    {}

    /// False for nothing and for null.
    bool exists() const { return !isMissing() && !m_value.isNull(); }
    /// True for nothing alone.
    bool isMissing() const { return m_value.isUndefined(); }
    bool isObject() const { return m_value.isObject(); }
    bool isArray() const { return m_value.isArray(); }
    bool isNumber() const { return m_value.isDouble(); }
    bool isText() const { return m_value.isString(); }

    /// Nothing, unless this is an object with that key.
    Json operator[](const char *key) const { return m_value[QLatin1StringView(key)]; }
    Json operator[](const QString &key) const { return m_value[key]; }

    /// A number, a text that reads as one, or a Boolean as 0 or 1; otherwise not-a-number. Never infinite.
    double number() const;
    /// As `number`, with 0 for not-a-number.
    double amount() const;
    /// As `amount`, cut toward zero, modulo 2^32.
    int integer() const;
    /// A text, cut to `longestText`, or the text of a number or a Boolean; otherwise empty.
    QString text() const;
    /// False for nothing, null, false, 0 and the empty text.
    bool isTruthy() const;
    /// True for the JSON value true alone: not for 1, nor for the text "true" or "false".
    bool isTrue() const { return m_value.toBool(false); }
    /// The elements of an array; otherwise none.
    QList<Json> items() const;

    /// Each element of an array read by `read`; no list at all when this is no array.
    template <typename Read>
    auto list(Read read) const
    {
        using List = QList<std::invoke_result_t<Read, const Json &>>;
        if (!isArray())
            return std::optional<List>();
        List result;
        for (const Json &item : items())
            result.append(std::invoke(read, item));
        return std::optional(result);
    }

    /// A reply whose `f` is present and 0. This is what success means wherever a handler reads it from `f`.
    bool succeeded() const { return (*this)["f"].number() == 0; }
    /// A reply whose `f` is present and not 0. One without `f` has neither succeeded nor been refused: this is for
    /// the few replies whose success shows otherwise, such as a list that may come without `f`.
    bool refused() const { return (*this)["f"].exists() && !succeeded(); }
    int failureCode() const { return (*this)["f"].integer(); }

    const QJsonValue &value() const { return m_value; }
    bool operator==(const Json &) const = default;

private:
    QJsonValue m_value{QJsonValue::Undefined};
};

/*
 * Small helpers over lists that compare elements with `==`. Only `removeValueFromArray` changes
 * the caller's list.
 */
#pragma once

#include "platform/Random.h"

#include <QList>

namespace ArrayUtil {

template <typename T>
bool arrayContainsValue(const QList<T> &array, const T &value)
{
    return array.contains(value);
}

template <typename T>
void removeValueFromArray(QList<T> &array, const T &value)
{
    array.removeAll(value);
}

/// The first occurrence of each element, in order.
template <typename T>
QList<T> createUniqueCopy(const QList<T> &array)
{
    QList<T> unique;
    for (const T &value : array) {
        // Searches the result for each element, so the time grows with the square of the length.
        if (!unique.contains(value))
            unique.append(value);
    }
    return unique;
}

template <typename T>
QList<T> copyArray(const QList<T> &array)
{
    return array;
}

template <typename T>
bool arraysAreEqual(const QList<T> &a, const QList<T> &b)
{
    return a == b;
}

/// A shuffled copy.
template <typename T>
QList<T> randomArray(QList<T> array, Random &random)
{
    // Fills the slots from the back. Three elements take a draw below 3 for slot 2, then one below
    // 2 for slot 1; a list of none or one is left alone.
    for (int left = static_cast<int>(array.size()); left > 1; --left)
        array.swapItemsAt(left - 1, random.below(left));
    return array;
}

} // namespace ArrayUtil

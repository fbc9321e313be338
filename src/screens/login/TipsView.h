#pragma once

#include "kit/stage/Screen.h"

/// The pages that the very first start shows.
class TipsView final : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    /// Counted from 1.
    Q_PROPERTY(int currentlPage READ currentlPage NOTIFY currentlPageChanged)
    Q_PROPERTY(int totalPage READ totalPage CONSTANT)

public:
    explicit TipsView(Context &context);

    int currentlPage() const { return m_currentPage; }
    static int totalPage() { return 3; }

    /// A swipe has come to rest this many page widths from the start.
    Q_INVOKABLE void settleAt(qreal pages);
    /// The button of the last page, which counts only once that page has come to rest.
    Q_INVOKABLE void finish();

signals:
    void currentlPageChanged();
    void finished();

private:
    int m_currentPage = 1;
};

#pragma once

#include "kit/popups/PopUp.h"
#include "platform/Timer.h"

/// The panel of an indicator: a turning picture and no text.
class IndicatorWin : public PopWin
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by an Indicator")
    /// For a screen reader only.
    Q_PROPERTY(QString message READ message CONSTANT)

public:
    IndicatorWin(Context &context, QString message);

    QString message() const { return m_message; }

private:
    QString m_message;
};

/// The busy indicator's panel.
class LoadingWin final : public IndicatorWin
{
    Q_OBJECT

public:
    using IndicatorWin::IndicatorWin;
};

/// The reconnect indicator's panel.
class ReconnectWin final : public IndicatorWin
{
    Q_OBJECT

public:
    using IndicatorWin::IndicatorWin;
};

/// Shows a panel only for a wait that is long enough to notice, and never for long.
template <typename Win>
class Indicator
{
public:
    static constexpr Milliseconds appearsAfter{200};
    static constexpr Milliseconds givesUpAfter{8000};

    Indicator(Context &context, Clock &clock);

    /// Each call starts both counts anew; a panel that shows already stays.
    void show(const QString &message = {});
    void close();

private:
    Context &m_context;
    Timer m_timer;
    std::shared_ptr<Win> m_win;
};

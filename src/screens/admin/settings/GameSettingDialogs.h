#pragma once

#include "core/model/Session.h"
#include "kit/controls/InputField.h"
#include "kit/controls/NumberSelectter.h"
#include "kit/popups/BasePopWin.h"
#include "screens/admin/settings/TimeOfDay.h"

// The dialogs of the room's settings. Each checks its entries and hands them to the settings view, which sends them
// and closes the dialog once the server has agreed.

/// The opening hours and days.
class SetGameTimeWin final : public BasePopWin
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the room's settings")
    Q_PROPERTY(TimeOfDay *start READ start CONSTANT)
    Q_PROPERTY(TimeOfDay *end READ end CONSTANT)
    /// Whether each day is ticked, from Sunday on.
    Q_PROPERTY(QList<bool> days READ days NOTIFY daysChanged)

public:
    explicit SetGameTimeWin(Context &context);

    TimeOfDay *start() { return &m_start; }
    TimeOfDay *end() { return &m_end; }
    QList<bool> days() const;

    void edit(const GameTimeSet &plan);
    Q_INVOKABLE void toggleDay(int day);
    Q_INVOKABLE void confirm();

signals:
    void daysChanged();
    void changeRequested(const GameTimeSet &plan);

private:
    QString check() const;

    TimeOfDay m_start;
    TimeOfDay m_end;
    QList<int> m_lw; ///< the ticked days, in no order
};

/// The planned greatest win and loss.
class SetGameWinLostWin final : public BasePopWin
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the room's settings")
    Q_PROPERTY(InputField *maxWin READ maxWin CONSTANT)
    Q_PROPERTY(InputField *maxLost READ maxLost CONSTANT)

public:
    explicit SetGameWinLostWin(Context &context);

    InputField *maxWin() { return &m_maxWin; }
    InputField *maxLost() { return &m_maxLost; }

    void edit(const GameTimeSet &plan);
    Q_INVOKABLE void confirm();

signals:
    void changeRequested(const GameTimeSet &plan);

private:
    InputField m_maxWin;
    InputField m_maxLost;
};

/// The betting time, the room's limits and its payout bases.
class SetGameBetWin final : public BasePopWin
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the room's settings")
    Q_PROPERTY(NumberSelectter *betTime READ betTime CONSTANT)
    Q_PROPERTY(InputField *maxPay READ maxPay CONSTANT)
    Q_PROPERTY(InputField *maxBet READ maxBet CONSTANT)
    Q_PROPERTY(NumberSelectter *singleBase READ singleBase CONSTANT)
    Q_PROPERTY(NumberSelectter *pairBase READ pairBase CONSTANT)
    Q_PROPERTY(NumberSelectter *blastBase READ blastBase CONSTANT)

public:
    explicit SetGameBetWin(Context &context);

    NumberSelectter *betTime() { return &m_betTime; }
    InputField *maxPay() { return &m_maxPay; }
    InputField *maxBet() { return &m_maxBet; }
    NumberSelectter *singleBase() { return &m_singleBase; }
    NumberSelectter *pairBase() { return &m_pairBase; }
    NumberSelectter *blastBase() { return &m_blastBase; }

    void edit(const GameBetSet &bets);
    Q_INVOKABLE void confirm();

signals:
    void changeRequested(const GameBetSet &bets);

private:
    NumberSelectter m_betTime;
    InputField m_maxPay;
    InputField m_maxBet;
    NumberSelectter m_singleBase;
    NumberSelectter m_pairBase;
    NumberSelectter m_blastBase;
};

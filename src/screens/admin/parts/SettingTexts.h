/*
 * Read-only value types that carry ready-made texts to QML. A view holds a default-constructed one
 * at first, and one built from the model struct later. The properties are constant and a gadget
 * has no signals, so a change reaches QML only when the owner replaces the whole value and
 * announces that itself.
 */
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// References in the constructors need no more than these declarations, but whoever calls the
// constructors needs the full model types.
struct GameBetSet;
struct GameTimeSet;
struct Player;

// What the settings views print. Until the server has answered, they hold no values.

struct PlanTexts
{
    Q_GADGET
    QML_VALUE_TYPE(planTexts)
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(QString week MEMBER week CONSTANT)
    Q_PROPERTY(QString maxWin MEMBER maxWin CONSTANT)
    Q_PROPERTY(QString maxLost MEMBER maxLost CONSTANT)

public:
    // QML creates value types by default construction, so this constructor must stay beside the
    // explicit one.
    PlanTexts() = default;
    explicit PlanTexts(const GameTimeSet &plan);

    QString time, week, maxWin, maxLost;
};

/// Each is a caption, a colon and the value.
struct BetTexts
{
    Q_GADGET
    QML_VALUE_TYPE(betTexts)
    Q_PROPERTY(QString betTime MEMBER betTime CONSTANT)
    Q_PROPERTY(QString maxPay MEMBER maxPay CONSTANT)
    Q_PROPERTY(QString maxBet MEMBER maxBet CONSTANT)
    Q_PROPERTY(QString singlePay MEMBER singlePay CONSTANT)
    Q_PROPERTY(QString multiPay MEMBER multiPay CONSTANT)
    Q_PROPERTY(QString baoPay MEMBER baoPay CONSTANT)

public:
    BetTexts() = default;
    explicit BetTexts(const GameBetSet &bets);

    // These captions are also the starting text to which the constructor appends, so a
    // default-constructed object shows the caption with nothing after the colon.
    QString betTime = QStringLiteral("下分时长:");
    QString maxPay = QStringLiteral("房主最大输分:");
    QString maxBet = QStringLiteral("区域最大下分:");
    QString singlePay = QStringLiteral("单一基数:");
    QString multiPay = QStringLiteral("串Q基数:");
    QString baoPay = QStringLiteral("爆Q基数:");
};

struct MemberTexts
{
    Q_GADGET
    QML_VALUE_TYPE(memberTexts)
    Q_PROPERTY(QString account MEMBER account CONSTANT)
    Q_PROPERTY(QString nickname MEMBER nickname CONSTANT)
    Q_PROPERTY(QString credit MEMBER credit CONSTANT)
    Q_PROPERTY(QString score MEMBER score CONSTANT)
    Q_PROPERTY(QString usableScore MEMBER usableScore CONSTANT)
    Q_PROPERTY(QString singleLimits MEMBER singleLimits CONSTANT)
    Q_PROPERTY(QString pairLimits MEMBER pairLimits CONSTANT)
    Q_PROPERTY(QString singleBase MEMBER singleBase CONSTANT)
    Q_PROPERTY(QString pairBase MEMBER pairBase CONSTANT)
    Q_PROPERTY(QString blastBase MEMBER blastBase CONSTANT)
    Q_PROPERTY(QString remark MEMBER remark CONSTANT)
    /// False while `remark` is only the invitation to write one.
    Q_PROPERTY(bool hasRemark MEMBER hasRemark CONSTANT)

public:
    MemberTexts() = default;
    explicit MemberTexts(const Player &member);

    // Members are initialised in the order of declaration, which the constructor's initializer
    // list follows; keep the two in step.
    QString account, nickname, credit, score, usableScore, singleLimits, pairLimits;
    QString singleBase, pairBase, blastBase, remark;
    bool hasRemark = false;
};

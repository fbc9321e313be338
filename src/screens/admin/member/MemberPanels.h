#pragma once

#include "core/model/Player.h"
#include "kit/controls/InputField.h"
#include "kit/controls/NumberSelectter.h"
#include "kit/popups/BasePopWin.h"
#include "screens/admin/parts/BaseRange.h"
#include "screens/admin/parts/MemberRules.h"
#include "screens/admin/parts/TypingRule.h"

#include <functional>

/// A panel that edits something of a member. It checks its entries and sends the change; the member's settings view
/// hears the reply and closes it. Panels block nothing, so several may be open, and the view decides which may act.
class MemberPanel : public BasePopWin
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by a member's settings")
    Q_PROPERTY(QString title READ title CONSTANT)
    /// Whether `message` only informs, and reports no fault.
    Q_PROPERTY(bool messageIsHint READ messageIsHint NOTIFY messageChanged)

public:
    QString title() const { return m_title; }
    bool messageIsHint() const { return message() == m_hint; }

    /// Whether the panel's buttons may send; without one they always may.
    void setActsWhen(std::function<bool()> mayAct) { m_mayAct = std::move(mayAct); }
    /// The member as the view knows them now, which the checks read.
    void setMember(const Player &member) { m_member = member; }

    /// Checks the entries and sends them, when the panel may act.
    Q_INVOKABLE void confirm();

protected:
    MemberPanel(Context &context, Player member, QString title);

    bool mayAct() const { return !m_mayAct || m_mayAct(); }
    virtual void send() = 0;
    const Player &member() const { return m_member; }
    void showHint(const QString &text);
    /// Sends the keys as a change of this member.
    void update(QJsonObject change);

private:
    Player m_member;
    QString m_title;
    QString m_hint;
    std::function<bool()> m_mayAct;
};

/// A panel with one line of input.
class MemberLinePanel : public MemberPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by a member's settings")
    Q_PROPERTY(InputField *input READ input CONSTANT)
    Q_PROPERTY(QValidator *rule READ rule CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(QString prompt READ prompt CONSTANT)
    /// As `Qt::InputMethodHints`.
    Q_PROPERTY(int keyboard READ keyboard CONSTANT)

public:
    InputField *input() { return &m_input; }
    QValidator *rule() { return &m_rule; }
    QString icon() const { return m_line.icon; }
    QString prompt() const { return m_line.prompt; }
    int keyboard() const { return m_line.keyboard.toInt(); }

protected:
    struct Line
    {
        QString title;
        QString icon;
        QString prompt;
        QString pattern; ///< what may be typed
        Qt::InputMethodHints keyboard;
        QString firstText;
    };

    MemberLinePanel(Context &context, const Player &member, Line line);

private:
    Line m_line;
    InputField m_input;
    TypingRule m_rule;
};

class MemberPasswordPanel final : public MemberLinePanel
{
    Q_OBJECT

public:
    MemberPasswordPanel(Context &context, const Player &member);

private:
    void send() override;
};

class MemberNicknamePanel final : public MemberLinePanel
{
    Q_OBJECT

public:
    MemberNicknamePanel(Context &context, const Player &member);

private:
    void send() override;
};

/// Shows, as the banker types, how much credit would be left to hand out.
class MemberCreditPanel final : public MemberLinePanel
{
    Q_OBJECT

public:
    MemberCreditPanel(Context &context, const Player &member);

private:
    void send() override;
    /// What the typed credit adds to the member's present one.
    double increase();
    void showRemainder(double increase);
};

/// Gives score to the member, and takes it.
class MemberScorePanel final : public MemberPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by a member's settings")
    Q_PROPERTY(InputField *give READ give CONSTANT)
    Q_PROPERTY(InputField *take READ take CONSTANT)

public:
    MemberScorePanel(Context &context, const Player &member);

    InputField *give() { return &m_give; }
    InputField *take() { return &m_take; }

private:
    void send() override;
    InputField m_give;
    InputField m_take;
};

/// The least and the greatest bet on a face zone, or on a pair zone.
class MemberLimitsPanel final : public MemberPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by a member's settings")
    Q_PROPERTY(InputField *least READ least CONSTANT)
    Q_PROPERTY(InputField *greatest READ greatest CONSTANT)

public:
    struct Limits
    {
        QStringView zoneKind;
        QStringView leastKey;
        QStringView greatestKey;
        double Player::*least;
        double Player::*greatest;
    };
    static constexpr Limits single{MemberRules::singleZones, u"sbs", u"sbb", &Player::sbs, &Player::sbb};
    static constexpr Limits pair{MemberRules::pairZones, u"mbs", u"mbb", &Player::mbs, &Player::mbb};

    MemberLimitsPanel(Context &context, const Player &member, const Limits &limits);

    InputField *least() { return &m_least; }
    InputField *greatest() { return &m_greatest; }

    void send() override;

private:
    Limits m_limits;
    InputField m_least;
    InputField m_greatest;
};

class MemberRemarkPanel final : public MemberPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by a member's settings")
    Q_PROPERTY(InputField *remark READ remark CONSTANT)

public:
    MemberRemarkPanel(Context &context, const Player &member);

    InputField *remark() { return &m_remark; }

private:
    void send() override;
    InputField m_remark;
};

/// One of the member's own payout bases.
class MemberBasePanel final : public MemberPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by a member's settings")
    Q_PROPERTY(NumberSelectter *stepper READ stepper CONSTANT)
    Q_PROPERTY(QString range READ range CONSTANT)

public:
    struct Base
    {
        QStringView title;
        QStringView key;
        double Player::*value;
        BaseRange range;
    };
    static constexpr Base single{u"单一基数", u"sp", &Player::sp, singleBaseRange};
    static constexpr Base pair{u"串Q基数", u"mp", &Player::mp, pairBaseRange};
    static constexpr Base blast{u"爆Q基数", u"bp", &Player::bp, blastBaseRange};

    MemberBasePanel(Context &context, const Player &member, const Base &base);

    NumberSelectter *stepper() { return &m_stepper; }
    QString range() const;

    void send() override;
    Q_INVOKABLE void useRoomBase();

private:
    QString m_key;
    NumberSelectter m_stepper;
};

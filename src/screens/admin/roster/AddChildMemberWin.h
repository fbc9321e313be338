#pragma once

#include "core/model/Player.h"
#include "kit/controls/InputField.h"
#include "screens/admin/parts/TypingRule.h"
#include "screens/admin/roster/MembershipDialog.h"

/// Adds a member to the room. Its message line tells the banker's remaining credit until there is more to say.
class AddChildMemberWin final : public MembershipDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the member list")
    // The inputs, named as the fields of `Player` that they fill.
    Q_PROPERTY(InputField *un READ un CONSTANT)
    Q_PROPERTY(InputField *nn READ nn CONSTANT)
    Q_PROPERTY(InputField *ps READ ps CONSTANT)
    Q_PROPERTY(InputField *gg READ gg CONSTANT)
    Q_PROPERTY(InputField *sbs READ sbs CONSTANT)
    Q_PROPERTY(InputField *sbb READ sbb CONSTANT)
    Q_PROPERTY(InputField *mbs READ mbs CONSTANT)
    Q_PROPERTY(InputField *mbb READ mbb CONSTANT)
    Q_PROPERTY(QValidator *nicknameRule READ nicknameRule CONSTANT)
    // What a numeric input sends when it is left empty.
    Q_PROPERTY(int defaultCredit MEMBER defaultCredit CONSTANT)
    Q_PROPERTY(int defaultLeastBet MEMBER defaultLeastBet CONSTANT)
    Q_PROPERTY(int defaultGreatestBet MEMBER defaultGreatestBet CONSTANT)

public:
    enum class Mode {
        Normal,
        /// The account and the password come filled in.
        Quick,
    };

    /// `addedCallFun` runs when the member exists, a moment before the dialog closes.
    AddChildMemberWin(Context &context, Mode mode, Task addedCallFun);

    InputField *un() { return &m_un; }
    InputField *nn() { return &m_nn; }
    InputField *ps() { return &m_ps; }
    InputField *gg() { return &m_gg; }
    InputField *sbs() { return &m_sbs; }
    InputField *sbb() { return &m_sbb; }
    InputField *mbs() { return &m_mbs; }
    InputField *mbb() { return &m_mbb; }
    QValidator *nicknameRule() { return &m_nicknameRule; }

    Q_INVOKABLE void confirm();

private:
    static constexpr int defaultCredit = 1000;
    static constexpr int defaultLeastBet = 1;
    static constexpr int defaultGreatestBet = 1000;

    void commandInit() override;
    void registerQuick();
    /// The member as it would be sent now, defaults included.
    Player member() const;
    double creditLeftAfter(const Player &member) const;
    /// The text of the first check that fails, or none.
    QString check(const Player &member) const;
    void showCreditLeft();
    void ADD_PLAYER(const Json &reply);

    InputField m_un;
    InputField m_nn;
    InputField m_ps;
    InputField m_gg;
    InputField m_sbs;
    InputField m_sbb;
    InputField m_mbs;
    InputField m_mbb;
    TypingRule m_nicknameRule;
};

#pragma once

#include "kit/stage/MyBaseView.h"
#include "screens/admin/parts/SettingTexts.h"

#include <optional>
#include <vector>

class MemberPanel;

/// One member's record, and everything that a banker can do to it.
class BankerMemberSettingView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString title READ title NOTIFY memberChanged)
    Q_PROPERTY(MemberTexts member READ member NOTIFY memberChanged)
    Q_PROPERTY(bool stopped READ stopped NOTIFY memberChanged)

public:
    enum class EditType {
        Password,
        Nickname,
        Credit,
        Score,
        SingleLimits,
        PairLimits,
        Remark,
        SingleBase,
        PairBase,
        BlastBase,
    };
    Q_ENUM(EditType)

    /// `selectedData` is the list row that was tapped; the whole record is fetched.
    BankerMemberSettingView(Context &context, Player selectedData);

    bool staysAlive() const override { return true; }

    QString title() const { return known().displayName(); }
    MemberTexts member() const { return hasRecord() ? MemberTexts(m_record) : MemberTexts(); }
    bool stopped() const { return known().ss == 1; }

    // These do nothing until the record has arrived.
    Q_INVOKABLE void edit(BankerMemberSettingView::EditType type);
    Q_INVOKABLE void stopOrEnable();
    Q_INVOKABLE void openChangeLog();
    Q_INVOKABLE void openStatistics();

    Q_INVOKABLE void deleteMember();

signals:
    void memberChanged();
    // The first-run tour wants to point at something further down.
    void scrollToMiddleRequested();
    void scrollToEndRequested();

private:
    void initialize() override;
    void EFFECT_END() override;

    /// The five panels, each shared by the edit types that it serves.
    enum class PanelKind { Line, Score, Limits, Remark, Base };
    static PanelKind kindOf(EditType type);

    bool hasRecord() const { return m_record.id != 0; }
    const Player &known() const { return hasRecord() ? m_record : m_selectedData; }
    std::shared_ptr<MemberPanel> makePanel(EditType type);
    void closePanel(PanelKind kind);
    void closePanels();

    void PLAYER_INFO(const Json &reply);
    void UPDATE_PLAYER(const Json &reply);
    void UPDATE_PLAYER_GOLD(const Json &reply);
    void RESET_PLAYER_PASSWORD(const Json &reply);
    void BLOCK_ACCOUT(const Json &reply);
    void UNBLOCK_ACCOUT(const Json &reply);
    void GUIDE_NEXT(const Json &step);

    /// True of a slow answer about the member who was open before.
    bool isAboutAnother(const Json &reply) const;
    void merge(const Json &fields);

    Player m_selectedData;
    Player m_record;
    struct OpenPanel
    {
        PanelKind kind;
        std::shared_ptr<MemberPanel> panel;
    };
    /// In the order of opening, one of each kind at most. They block nothing, and step aside while the view is covered.
    std::vector<OpenPanel> m_panels;
    /// That of the panel opened last: of the panels that serve several, only one of this type may act.
    std::optional<EditType> m_editType;
    bool m_deleted = false;
};

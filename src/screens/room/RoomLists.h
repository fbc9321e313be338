#pragma once

#include "kit/controls/RowModel.h"
#include "kit/stage/MyBaseView.h"

/// One player in a list of the room.
struct RoomMemberRow
{
    Q_GADGET
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString account READ account)
    /// The usable score, grouped.
    Q_PROPERTY(QString usable READ usable)
    /// This round's result, as a plain number, and as its value for the colour.
    Q_PROPERTY(QString amount READ amount)
    Q_PROPERTY(double result READ result)
    Q_PROPERTY(bool online READ online)

public:
    static RoomMemberRow from(const Json &row) { return {Player::from(row)}; }

    QString name() const { return player.displayName(); }
    QString account() const { return player.un; }
    QString usable() const;
    QString amount() const;
    double result() const;
    bool online() const { return player.on != 0; }

    Player player;
};

/// The players who are in the banker's room now.
class BankerOnlineMemberView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(RowModel *players READ players CONSTANT)

public:
    explicit BankerOnlineMemberView(Context &context);

    RowModel *players() { return &m_players; }

private:
    void EFFECT_END() override;
    void JOIN_GAME_PLAYERS(const Json &reply);

    Rows<RoomMemberRow> m_players;
};

/// This round's winners or losers, the greatest amount first.
class BankerYingKuiPaiXingView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    /// The tab that is chosen.
    Q_PROPERTY(int type READ type NOTIFY typeChanged)
    Q_PROPERTY(QString amountHeader READ amountHeader NOTIFY typeChanged)
    Q_PROPERTY(QString memberCount READ memberCount NOTIFY memberCountChanged)
    Q_PROPERTY(RowModel *players READ players CONSTANT)

public:
    enum Type { Winners, Losers };

    BankerYingKuiPaiXingView(Context &context, Type type);

    int type() const { return m_type; }
    QString amountHeader() const;
    QString memberCount() const;
    RowModel *players() { return &m_players; }

    Q_INVOKABLE void chooseTab(int index);

signals:
    void typeChanged();
    void memberCountChanged();

private:
    void EFFECT_END() override;
    void askForRanking();
    void showRanking(const Json &reply);
    void JOIN_GAME_PLAYERS(const Json &reply);

    Rows<RoomMemberRow> m_players;
    Type m_type;
    qsizetype m_memberCount = 0;
    bool m_listening = false;
};

#pragma once

#include "kit/stage/MyBaseView.h"
#include "screens/records/RecordRows.h"

/// A list of what happened to a score, in the server's order. Only its first page is ever asked for.
class LogView : public MyBaseView
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)

public:
    virtual RowModel *rows() = 0;

protected:
    using MyBaseView::MyBaseView;

    /// From now on each reply of that code replaces the rows, unless it is a refusal.
    template <typename Row>
    void commandInit(int code, Rows<Row> &log)
    {
        commandChannel().addCommand(code, [&log](const Command &reply) {
            if (reply.data.exists() && !reply.data.refused())
                log.set(rowsOf<Row>(reply.data));
        });
    }
};

/// The score given to the player and taken back this month.
class PlayerHuanQuView final : public LogView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")

public:
    explicit PlayerHuanQuView(Context &context);

    RowModel *rows() override { return &m_rows; }

private:
    void EFFECT_END() override;

    Rows<HuanQuRow> m_rows;
};

/// The score given to a member and taken back, by period.
class BankerLookPlayerHuanQuView final : public LogView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY tabChanged)

public:
    BankerLookPlayerHuanQuView(Context &context, int id, QString name);

    RowModel *rows() override { return &m_rows; }
    QString name() const { return m_name; }
    int selectedIndex() const { return m_type - Period::ThisWeek; }

    Q_INVOKABLE void selectTab(int index);

signals:
    void tabChanged();

private:
    void EFFECT_END() override;
    void getData();

    Rows<HuanQuRow> m_rows;
    int m_id;
    QString m_name;
    /// The period shown.
    int m_type = Period::ThisWeek;
};

/// The banker's handovers of this month.
class BankerJiaoJieView final : public LogView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")

public:
    explicit BankerJiaoJieView(Context &context);

    RowModel *rows() override { return &m_rows; }

private:
    void EFFECT_END() override;

    Rows<JiaoJieRow> m_rows;
};

#pragma once

#include "kit/stage/MyBaseView.h"

/// A sum of results as it is shown; a dash until it is known.
struct YingKuiSum
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString text MEMBER text)
    /// For its colour.
    Q_PROPERTY(double value MEMBER value)

public:
    static YingKuiSum of(double value);

    QString text = QStringLiteral("--");
    double value = 0;
};

/// The win/loss overview: how many members are in profit and in loss, by how much, and where that leaves the banker.
class BankerYingKuiView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    /// The number of members in profit, and their sum.
    Q_PROPERTY(QString zhengHuiYuan READ zhengHuiYuan NOTIFY figuresChanged)
    Q_PROPERTY(YingKuiSum zhengZiCan READ zhengZiCan NOTIFY figuresChanged)
    /// The number of members in loss, and their sum.
    Q_PROPERTY(QString fuHuiYuan READ fuHuiYuan NOTIFY figuresChanged)
    Q_PROPERTY(YingKuiSum fuZiCan READ fuZiCan NOTIFY figuresChanged)
    /// The banker's position.
    Q_PROPERTY(YingKuiSum zhuangKuang READ zhuangKuang NOTIFY figuresChanged)

public:
    explicit BankerYingKuiView(Context &context);

    QString zhengHuiYuan() const { return m_zhengHuiYuan; }
    YingKuiSum zhengZiCan() const { return m_zhengZiCan; }
    QString fuHuiYuan() const { return m_fuHuiYuan; }
    YingKuiSum fuZiCan() const { return m_fuZiCan; }
    YingKuiSum zhuangKuang() const { return m_zhuangKuang; }

    Q_INVOKABLE void showWinners();
    Q_INVOKABLE void showLosers();

signals:
    void figuresChanged();

private:
    void EFFECT_END() override;
    void WIN_OR_LOST_STAT(const Json &reply);

    QString m_zhengHuiYuan = QStringLiteral("--");
    YingKuiSum m_zhengZiCan;
    QString m_fuHuiYuan = QStringLiteral("--");
    YingKuiSum m_fuZiCan;
    YingKuiSum m_zhuangKuang;
};

#pragma once

#include "core/model/Player.h"

#include <QObject>

/// One member in a list. Hundreds arrive at once, so a row reads only its own keys, and makes its texts when shown.
struct MemberListRow
{
    Q_GADGET
    Q_PROPERTY(QString name READ name)
    /// The usable score and the credit: "120.5/1000".
    Q_PROPERTY(QString keyong READ keyong)
    Q_PROPERTY(bool stopped READ stopped)

public:
    static MemberListRow from(const Json &row);

    QString name() const { return nn.isEmpty() ? un : nn; }
    QString keyong() const;
    bool stopped() const { return ss.value_or(0) != 0; }
    /// What the member's settings and the delete dialog start from.
    Player player() const;

    // As in `Player`.
    int id = 0;
    QString un;
    QString nn;
    double ug = 0;
    double gg = 0;
    /// None when the server gave no status.
    std::optional<int> ss;
};

/// The rows of a reply's `pl` in the server's order; none when that is no list.
QList<MemberListRow> memberRowsOf(const Json &reply);

#include "robustness/Robustness.h"

#include <QImage>

using namespace std::chrono_literals;

namespace {

enum class Fault { Missing, Null, WrongKind, Huge, Negative, Mixed };

/// Bodies that hold every key of the protocol, each with a value that no server should send.
class Nonsense
{
public:
    QJsonObject body(Fault fault)
    {
        QJsonObject object = record(fault);
        if (fault == Fault::Missing)
            return {{"f", 0}};
        for (const char *key : {"p", "me", "bk", "gi", "mwp", "mlp"})
            object[key] = keepsShape(fault) ? record(fault) : value(fault);
        for (const char *key : {"l", "pl", "lr", "bu"})
            object[key] =
                keepsShape(fault) ? QJsonArray{record(fault), value(fault), record(Fault::Mixed)} : value(fault);
        // Success, or nearly every handler would return at once; and states that exist, to get past the switch on them.
        object["f"] = 0;
        if (fault == Fault::Huge)
            object["ct"] = object["q"] = QString(12'000, u'龘');
        if (fault == Fault::Mixed)
            object["s"] = m_random.bounded(-1, 5);
        return object;
    }

private:
    bool keepsShape(Fault fault) { return fault >= Fault::Huge || m_random.bounded(2) == 0; }

    QJsonObject record(Fault fault)
    {
        static const QStringList keys =
            QString("a av bg bgg bp bs bt c ct ctt et g gg hl id lc lg llt ls mb mbb mbs mgg ml mp mpg mw n nn nt "
                    "on pun pv q rm rt s sbb sbs sg sp ss st tc tg tr ug un up wc ws wt")
                .split(u' ');
        QJsonObject object;
        for (const QString &key : keys)
            object[key] = value(fault);
        if (fault == Fault::Huge)
            object["nn"] = QString(12'000, u'x');
        for (const char *key : {"rs", "rn", "lw"})
            object[key] = keepsShape(fault) ? QJsonArray{value(fault), value(fault), value(fault)} : value(fault);
        return object;
    }

    QJsonValue value(Fault fault)
    {
        switch (fault) {
        case Fault::Missing:
            return QJsonValue::Undefined;
        case Fault::Null:
            return QJsonValue::Null;
        case Fault::WrongKind:
            return oneOf({"", "NaN", "<img src=x><b>{0}{1}%1\n\n", "[1,2", R"({"12": "x", "99": 1e300})", true,
                          QJsonArray(), QJsonObject()});
        case Fault::Huge:
            return oneOf({1.7e308, 9.3e18, 4294967297.0, 2147483647, 1e15, QString(40, u'9')});
        case Fault::Negative:
            return oneOf({-1, -0.005, -2147483648.0, -9.3e18, -1.7e308});
        case Fault::Mixed:
            break;
        }
        const int pick = m_random.bounded(8);
        return pick < 5 ? value(static_cast<Fault>(pick)) : m_random.bounded(14);
    }

    QJsonValue oneOf(std::initializer_list<QJsonValue> values)
    {
        return values.begin()[m_random.bounded(int(values.size()))];
    }

    QRandomGenerator m_random{2024};
};

std::vector<int> codesThatKeepTheLogin()
{
    std::vector<int> codes{CommandOfMember::UPDATE_INFO_TIP, 5001, 102'001};
    for (const auto &[first, last] : {std::pair{1003, 1012}, {2001, 2018}, {3001, 3026}, {4001, 4010}}) {
        for (int code = first; code <= last; ++code)
            codes.push_back(code);
    }
    return codes;
}

class HostileServer : public Robustness, public testing::WithParamInterface<Place>
{
};

// A crash, a hang, a sanitizer's report and any warning of a form all fail this.
TEST_P(HostileServer, CannotBreakTheScreen)
{
    goTo(GetParam());
    Nonsense nonsense;
    for (const int code : codesThatKeepTheLogin()) {
        SCOPED_TRACE(code);
        server.push(code, QJsonValue::Undefined);
        for (const Fault fault :
             {Fault::Missing, Fault::Null, Fault::WrongKind, Fault::Huge, Fault::Negative, Fault::Mixed}) {
            server.push(code, nonsense.body(fault));
            screen().advance(20ms);
            // Looking lays out the rows that the reply has brought.
            dismissBoxes();
        }
        screen().grab();
        if (!screen().shows(GetParam().objectName()))
            goTo(GetParam());
    }

    // What was set going runs out; then come the codes that end or renew the login.
    screen().advance(12s);
    for (const int code : {1002, 1102, 1001, 2021, 1002, 2022, 1101}) {
        server.push(code, nonsense.body(Fault::Mixed));
        screen().advance(600ms);
    }
    EXPECT_TRUE(getBackToLogin());
}

INSTANTIATE_TEST_SUITE_P(RobustnessOfViews, HostileServer, testing::ValuesIn(Place::views()),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(RobustnessOfDialogs, HostileServer, testing::ValuesIn(Place::dialogs()),
                         testing::PrintToStringParamName());

TEST_F(Robustness, AFloodOfNoticesLeavesAHandfulOfBoxes)
{
    logIn("player1");
    for (int push = 0; push < 2000; ++push)
        server.push(CommandOfGame::UPDATE_BET_TIP);
    screen().settle();
    EXPECT_THAT(screen().findAll("MessageBox").size(), testing::AllOf(testing::Gt(1), testing::Le(8)));
}

} // namespace

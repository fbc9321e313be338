#include "support/StandInClient.h"

#include <QQuickItem>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace CommandOfMember;
using testing::ElementsAre;
using testing::IsEmpty;
using Requests = ScriptedServer::Requests;

namespace {

/// The text of one label in each row of the topmost list.
QStringList column(ScreenDriver &screen, const QString &label)
{
    QStringList texts;
    for (int row = 0; screen.shows(u"cpn_dataGroup/row%1"_s.arg(row)); ++row)
        texts.append(screen.text(u"cpn_dataGroup/row%1/%2"_s.arg(row).arg(label)));
    return texts;
}

void search(ScreenDriver &screen, const QString &text)
{
    screen.type("txt_search", text);
    screen.tap("btn_search");
}

/// A banker with 2000 of credit left, on a list of five members.
class Members : public ScriptedClient
{
protected:
    void SetUp() override
    {
        logIn(R"({"id": 1, "un": "banker", "mgg": 6000, "gg": 4000})"_json);
        core().bus.dispatchCommand(CommandOfComponent::MANAGE_PLAYER);
        screen().settle();
        server.takeRequests();
        screen().advance(250ms);
        answer(CHILD_PLAYER_LIST, R"json({"tc": 612.7, "pl": [
            {"id": 11, "un": "a.b", "nn": "", "ug": 10, "gg": 100, "ss": 0},
            {"id": 12, "un": "axb", "nn": "Ann", "ug": 500, "gg": 100, "ss": 1},
            {"id": 13, "un": "cc", "nn": "(阿明)", "ug": 300.456, "gg": 12.5, "ss": 0},
            {"id": 14, "un": "dd", "nn": "", "ug": 900, "gg": 100},
            {"id": 15, "un": "ee", "nn": "一二三四五六", "ug": 99999999.99, "gg": 99999999, "ss": 0}]})json"_json);
    }

    Json answer(int code, const Json &reply)
    {
        const Json request = server.answer(code, reply);
        screen().settle();
        return request;
    }

    QStringList names() { return column(screen(), "lbl_name"); }
    int markedTab() { return screen().property("cpn_topBtnBar", "selectedIndex").toInt(); }
    QString message() { return screen().text("lbl_error"); }

    /// Opens the add dialog on a valid account and password, and types the given texts over them.
    void fillNewMember(const QList<std::pair<QString, QString>> &inputs = {})
    {
        screen().tap("cpn_topBtnBar/tab1");
        screen().advance(200ms);
        screen().type("txt_un", "ab");
        screen().type("txt_ps1", "123456");
        for (const auto &[input, text] : inputs)
            screen().type("txt_" + input, text);
    }

    void openSync()
    {
        screen().tap("btn_tongBu");
        answer(GET_AGENT_SUB_PLAYER_LIST, R"({"f": 0, "pl": [{"un": "one", "nn": "Uno", "hl": 1}, {"un": "two"},
            {"nn": "nameless", "hl": true}, {"un": "t hree", "hl": true}]})"_json);
    }

    /// After a success: the list is fetched at once, and the dialog takes no taps until it closes.
    void expectReloadThenClose(const QString &dialog)
    {
        EXPECT_THAT(server.takeCodes(), ElementsAre(CHILD_PLAYER_LIST));
        server.send(CHILD_PLAYER_LIST);
        screen().tapAt(screen().geometry("btn_cancel").center());
        screen().advance(499ms);
        EXPECT_TRUE(screen().shows(dialog));
        screen().advance(1ms);
        EXPECT_FALSE(screen().shows(dialog));
    }

    const QStringList everyone{"一二三四五六", "(阿明)", "a.b", "dd", "Ann"};
};

TEST_F(Members, EnabledComeFirstAndTheRichestLead)
{
    EXPECT_EQ(names(), everyone);
    EXPECT_EQ(screen().text("row1/lbl_keyong"), "300.46/12.5");
    EXPECT_EQ(screen().text("lbl_memberNum"), "玩家数：612");
    screen().screenshot("members-longest");

    server.send(CHILD_PLAYER_LIST, R"({"f": 101, "pl": 7})"_json);
    search(screen(), "a");
    EXPECT_THAT(names(), IsEmpty());
    EXPECT_EQ(screen().text("lbl_memberNum"), "玩家数：0");
    EXPECT_EQ(markedTab(), 0) << "there is nothing to search";
}

TEST_F(Members, OnlyTheRowsOnScreenAreMade)
{
    QJsonArray rows;
    for (int id = 1; id <= 500; ++id)
        rows.append(QJsonObject{{"id", id}, {"un", u"m%1"_s.arg(id)}, {"ug", id}, {"ss", 0}});
    server.send(CHILD_PLAYER_LIST, QJsonObject{{"pl", rows}, {"tc", 500}});
    screen().settle();

    EXPECT_EQ(screen().text("row0/lbl_name"), "m500");
    EXPECT_LT(screen().find("cpn_dataGroup/row0")->parentItem()->childItems().size(), 20);
}

TEST_F(Members, SearchTakesItsTextLiterally)
{
    const std::pair<QString, QStringList> cases[] = {
        {"a.b", {"a.b"}}, {" ( ", {"(阿明)"}}, {"a", {"a.b", "Ann"}}, {"ann", {}}};
    for (const auto &[text, found] : cases) {
        search(screen(), text);
        EXPECT_EQ(names(), found);
        EXPECT_EQ(markedTab(), -1);
    }
    screen().screenshot("members-none-found");
    screen().type("txt_search", "");
    EXPECT_EQ(screen().text("lbl_empty"), "没有找到玩家");

    screen().tap("cpn_topBtnBar/tab0");
    EXPECT_EQ(names(), everyone);
    EXPECT_EQ(screen().text("txt_search"), "");

    search(screen(), "dd");
    search(screen(), "  ");
    EXPECT_EQ(names(), everyone);
    EXPECT_EQ(screen().text("txt_search"), "");
    EXPECT_EQ(markedTab(), 0);
}

TEST_F(Members, TheAddTabLetsGoSoThatItWorksAgain)
{
    screen().tap("cpn_topBtnBar/tab1");
    screen().advance(199ms);
    EXPECT_EQ(markedTab(), 1);
    screen().advance(1ms);
    EXPECT_EQ(markedTab(), -1);
}

TEST_F(Members, TheFormIsCheckedAsItWouldBeSent)
{
    const struct
    {
        QList<std::pair<QString, QString>> inputs;
        QString complaint;
    } cases[] = {
        {{{"un", "a"}, {"ps1", "123"}}, "账号长度不够！"},
        {{{"un", "123456789"}}, "账号长度过长！"},
        {{{"ps1", "12345"}}, "密码长度不够！"},
        {{{"ps1", "1234567890123"}}, "密码长度过长！"},
        {{{"sbs", "1001"}, {"mbs", "1001"}}, "单一最小下分不能大于最大下分！"},
        {{{"mbb", "0"}, {"gg", "2001"}}, "串Q最小下分不能大于最大下分！"},
        {{{"gg", "2001"}}, "您的信用余额不足！"},
        {{{"un", "12345678"}, {"ps1", "123456789012"}, {"gg", "2000"}}, ""},
        {{{"sbs", "1000"}, {"mbs", "5"}}, ""},
    };
    for (const auto &[inputs, complaint] : cases) {
        SCOPED_TRACE(testing::PrintToString(inputs));
        fillNewMember(inputs);
        screen().tap("btn_ok");
        EXPECT_EQ(message(), complaint);
        EXPECT_EQ(server.takeRequests().size(), complaint.isEmpty() ? 1 : 0);
        screen().tap("btn_cancel");
        server.send(ADD_PLAYER, {});
    }
}

TEST_F(Members, TheDefaultCreditCountsAgainstWhatIsLeft)
{
    core().session.player.gg = 5001;
    fillNewMember();
    EXPECT_EQ(message(), "剩余分数：-1");
    screen().tap("btn_ok");
    EXPECT_EQ(message(), "您的信用余额不足！");
    screen().type("txt_gg", "990");
    EXPECT_EQ(message(), "剩余分数：9");
    EXPECT_EQ(screen().property("txt_gg", "displayText").toString(), "990");

    for (const char *input : {"txt_gg", "txt_sbs", "txt_sbb", "txt_mbs", "txt_mbb"})
        screen().type(input, "99999999");
    screen().screenshot("member-add-longest");
}

TEST_F(Members, ARefusedMemberCanBeSentAgain)
{
    fillNewMember();
    const std::pair<int, QString> refusals[] = {
        {101, "存在相同的用户名!"}, {103, "超过人数限制,请反馈给客服！"}, {104, "信用分数不足!"}, {199, ""}};
    for (const auto &[f, text] : refusals) {
        screen().tap("btn_ok");
        answer(ADD_PLAYER, QJsonObject{{"f", f}, {"gg", 1}});
        EXPECT_EQ(message(), text);
    }
    EXPECT_EQ(core().session.player.gg, 4000);

    screen().tap("btn_ok");
    EXPECT_EQ(
        answer(ADD_PLAYER, R"({"f": 0, "gg": 5000})"_json),
        R"({"un": "ab", "nn": "ab", "ps": "123456", "gg": 1000, "sbs": 1, "sbb": 1000, "mbs": 1, "mbb": 1000})"_json);
    EXPECT_EQ(message(), "注册成功！");
    EXPECT_EQ(core().session.player.gg, 5000);
    expectReloadThenClose("AddChildMemberWin");
}

TEST_F(Members, QuickModeFillsInAnAccountAndAReadablePassword)
{
    const auto quickPassword = [this] {
        core().bus.dispatchCommand(CommandOfComponent::REGISTER_PLAYER);
        screen().settle();
        EXPECT_THAT(screen().text("txt_un").toStdString(), testing::MatchesRegex("[0-9a-z]{1,2}[0-9]{4}"));
        const QString shown = screen().property("txt_ps1", "displayText").toString();
        screen().tap("btn_cancel");
        return shown.toStdString();
    };
    const std::string first = quickPassword();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9]{6}"));
    EXPECT_NE(quickPassword(), first);

    core().config.defaultMemberPassword = "246810";
    EXPECT_EQ(quickPassword(), "246810");
}

TEST_F(Members, DeletingWaitsForEachAnswer)
{
    search(screen(), "axb");
    screen().tap("row0/btn_del");
    EXPECT_EQ(screen().text("lbl_un"), "    您将删除 Ann 玩家，请确保该玩家的分数交接完毕！");

    const std::pair<Json, QString> failures[] = {
        {{}, ""}, {R"({"f": 199})"_json, ""}, {R"({"f": 105})"_json, "该玩家已有下注，不能删除！"}};
    for (const auto &[reply, text] : failures) {
        screen().tap("btn_ok");
        EXPECT_FALSE(screen().property("btn_ok", "enabled").toBool());
        EXPECT_EQ(answer(FORBIDDEN_ACCCOUNT, reply), R"({"id": 12})"_json);
        EXPECT_EQ(message(), text);
    }

    screen().tap("btn_ok");
    answer(FORBIDDEN_ACCCOUNT, R"({"f": 0, "gg": 3900})"_json);
    EXPECT_EQ(message(), "删除成功！");
    EXPECT_EQ(core().session.player.gg, 3900);
    expectReloadThenClose("DeleteChildMemberWin");
    EXPECT_EQ(screen().text("txt_search"), "");
    EXPECT_EQ(markedTab(), 0);
}

TEST_F(Members, ASlowDeletionIsNotTakenForThatOfTheNextMember)
{
    for (const char *control : {"row0/btn_del", "btn_ok", "btn_cancel", "row1/btn_del"})
        screen().tap(control);
    answer(FORBIDDEN_ACCCOUNT, R"({"f": 0})"_json);
    screen().advance(1s);
    ASSERT_TRUE(screen().shows("DeleteChildMemberWin"));
    EXPECT_EQ(message(), "");
}

TEST_F(Members, ARowWithoutAnIdIsNeverDeleted)
{
    server.send(CHILD_PLAYER_LIST, R"({"pl": [null]})"_json);
    screen().settle();
    screen().tap("row0/btn_del");
    screen().tap("btn_ok");
    EXPECT_EQ(message(), "账号不存在！");
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Members, TheOverviewGivesTheBankerTheOtherSide)
{
    screen().tap("cpn_topBtnBar/tab2");
    screen().advance(250ms);
    const auto figures = [this] {
        QStringList texts;
        for (const char *label : {"zhengHuiYuan", "zhengZiCan", "fuHuiYuan", "fuZiCan", "zhuangKuang"})
            texts.append(screen().text(u"lbl_"_s + label));
        return texts.join(u' ');
    };
    answer(WIN_OR_LOST_STAT, R"({"f": 101, "wc": 3})"_json);
    EXPECT_EQ(figures(), "-- -- -- -- --");

    const std::pair<Json, QString> cases[] = {
        {R"({"f": 0, "wc": 3, "ws": 1200, "lc": 2, "ls": -350})"_json, "3 +1,200 2 -350 -850"},
        {R"({"f": 0, "wc": 0, "ws": 0, "lc": 0, "ls": 0})"_json, "0 0 0 0 0"},
        {R"({"f": 0, "wc": 1, "ws": 0.5, "lc": 499, "ls": -99999999.99})"_json,
         "1 +0.5 499 -99,999,999.99 +99,999,999.49"},
    };
    for (const auto &[reply, shown] : cases) {
        server.send(WIN_OR_LOST_STAT, reply);
        EXPECT_EQ(figures(), shown);
    }
    screen().screenshot("members-overview-longest");

    screen().tap("btn_lost");
    screen().advance(250ms);
    answer(LOST_CHILD_PLAYER_LIST, R"({"pl": [{"id": 7, "un": "b", "ug": 1, "ss": 1}, {"un": "a", "ug": 2}]})"_json);
    EXPECT_THAT(names(), ElementsAre("b", "a"));
    screen().tapAt(screen().geometry("row0/btn_del").center());
    EXPECT_FALSE(screen().shows("DeleteChildMemberWin"));
    screen().tap("row0");
    EXPECT_TRUE(screen().shows("BankerMemberSettingView"));
}

TEST_F(Members, AGrantHoldsEveryTickWhateverTheSearchShows)
{
    openSync();
    screen().tap("TongBuWin/row0");
    const std::pair<QString, QStringList> searches[] = {
        {"Uno", {}}, {" ", {"t hree"}}, {"", {"one", "two", "", "t hree"}}, {"tw", {"two"}}};
    for (const auto &[text, found] : searches) {
        search(screen(), text);
        EXPECT_EQ(screen().findAll("TongBuWin/lbl_un").size(), found.size());
        for (int row = 0; row < found.size(); ++row)
            EXPECT_EQ(screen().text(u"TongBuWin/row%1/lbl_un"_s.arg(row)), found[row]);
    }
    screen().tap("TongBuWin/row0/cpn_select");
    EXPECT_TRUE(screen().property("TongBuWin/row0/cpn_select", "checked").toBool());

    screen().tap("btn_ok");
    EXPECT_EQ(answer(SEND_PLAYER_LICENSE, R"({"pl": [], "gg": 1200.5})"_json), R"({"pl": ["two", "t hree"]})"_json);
    EXPECT_EQ(core().session.player.gg, 1200);
    expectReloadThenClose("TongBuWin");
}

TEST_F(Members, AFailedGrantLeavesTheCreditAlone)
{
    openSync();
    const std::pair<Json, QString> cases[] = {
        {R"({"f": 104, "pl": [], "gg": 1})"_json, "同步失败|信用分数不足!"},
        {R"({"f": 0, "pl": ["one"], "gg": 1})"_json, ""},
        {R"({"f": 0, "gg": 1})"_json, ""},
    };
    for (const auto &[reply, box] : cases) {
        screen().tap("btn_ok");
        answer(SEND_PLAYER_LICENSE, reply);
        EXPECT_EQ(messageBox(), box);
        if (!box.isEmpty())
            screen().tap("okayBtn");
        screen().advance(1s);
        EXPECT_EQ(core().session.player.gg, 4000);
    }

    screen().tap("btn_ok");
    answer(SEND_PLAYER_LICENSE, R"({"f": 0, "pl": []})"_json);
    EXPECT_EQ(core().session.player.gg, 4000) << "a success that names no credit";
    expectReloadThenClose("TongBuWin");
}

TEST_F(Members, NothingIsGrantedWithoutAList)
{
    screen().tap("btn_tongBu");
    answer(GET_AGENT_SUB_PLAYER_LIST, R"({"f": 103, "pl": [{"un": "one", "hl": true}]})"_json);
    EXPECT_EQ(messageBox(), "同步失败|超过最大人数限制!");
    screen().tap("okayBtn");
    screen().tap("btn_search");
    screen().tap("btn_ok");
    EXPECT_FALSE(screen().shows("TongBuWin/row0"));
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

using MembersJourney = StandInClient;

TEST_F(MembersJourney, ABankerAddsFindsGrantsAndDeletes)
{
    const ScriptedServer::Request reload{CHILD_PLAYER_LIST, R"({"p": 0, "s": 500})"_json};
    const auto arrive = [this](const QString &control) {
        screen().tap(control);
        screen().advance(500ms);
        return takeRequests();
    };

    logIn("banker");
    screen().tap("BottomButtonBar/tab0");
    takeRequests();
    screen().advance(250ms);
    EXPECT_EQ(takeRequests(), Requests{reload});
    screen().screenshot("members");

    screen().tap("cpn_topBtnBar/tab1");
    screen().advance(200ms);
    const std::pair<QString, QString> form[] = {{"un", "fa888"}, {"nn", "阿发"},  {"ps1", "668899"}, {"gg", "5000"},
                                                {"sbs", "10"},   {"sbb", "2000"}, {"mbs", "5"},      {"mbb", "500"}};
    for (const auto &[input, text] : form)
        screen().type("txt_" + input, text);
    screen().screenshot("member-add");
    const Json added =
        R"({"un": "fa888", "nn": "阿发", "ps": "668899", "gg": 5000, "sbs": 10, "sbb": 2000, "mbs": 5, "mbb": 500})"_json;
    EXPECT_EQ(arrive("btn_ok"), (Requests{{ADD_PLAYER, added}, reload}));
    EXPECT_EQ(screen().text("lbl_memberNum"), "玩家数：9");

    EXPECT_EQ(arrive("cpn_topBtnBar/tab2"), (Requests{{WIN_OR_LOST_STAT}}));
    screen().screenshot("members-overview");
    for (const auto &[button, code, title] : {std::tuple("btn_win", WIN_CHILD_PLAYER_LIST, "赢分玩家"),
                                              std::tuple("btn_lost", LOST_CHILD_PLAYER_LIST, "输分玩家")}) {
        EXPECT_EQ(arrive(button), (Requests{{code, R"({"p": 0, "s": 400})"_json}}));
        EXPECT_EQ(screen().text("cpn_top/lbl_title"), title);
        screen().screenshot(code == WIN_CHILD_PLAYER_LIST ? "members-winners" : "members-losers");
        arrive("btn_back");
    }
    EXPECT_EQ(arrive("btn_back"), Requests{reload});

    EXPECT_EQ(arrive("btn_tongBu"), (Requests{{GET_AGENT_SUB_PLAYER_LIST, R"({"p": 0, "s": 499})"_json}}));
    screen().tap("TongBuWin/row2");
    screen().screenshot("members-grant");
    EXPECT_EQ(arrive("btn_ok"), (Requests{{SEND_PLAYER_LICENSE, R"({"pl": ["player8", "sub2"]})"_json}, reload}));
    EXPECT_EQ(screen().text("lbl_memberNum"), "玩家数：10");

    search(screen(), "阿发");
    EXPECT_THAT(column(screen(), "lbl_keyong"), ElementsAre("5000/5000"));
    screen().tap("row0/btn_del");
    screen().screenshot("member-delete");
    EXPECT_EQ(arrive("btn_ok"), (Requests{{FORBIDDEN_ACCCOUNT, R"({"id": 11})"_json}, reload}));
    search(screen(), "阿发");
    EXPECT_THAT(column(screen(), "lbl_name"), IsEmpty());
    EXPECT_EQ(core().session.player.gg, 141'000);
}

} // namespace

/*
 * Lays indicators, toasts, message boxes, dialogs and views over one another, and checks which of
 * them gets the input, when they close and what they announce. Small classes built on the kit's
 * bases write to the test's log, and a listener on the bus adds OPEN and CLOSE to the same log, so
 * one comparison covers the order of both. An item underneath counts pointer hits and takes text,
 * which shows whether input gets past whatever lies above.
 */
#include "KitFixture.h"
#include "core/Notices.h"
#include "kit/popups/BasePopWin.h"
#include "kit/popups/MessageBox.h"
#include "kit/stage/MyBaseView.h"
#include "kit/stage/Stage.h"
#include "kit/stage/ViewNavigator.h"

#include <QQuickWindow>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int someReply = 4242;

// Logs its own closing and each reply that its channel lets through. It keeps a reference to the
// log, which therefore has to outlive it.
class Dialog final : public BasePopWin
{
public:
    Dialog(Context &context, QStringList *log)
        : BasePopWin(context)
        , m_log(*log)
    {
        connect(this, &Dialog::closed, this, [this] { m_log.append("onClose"); });
    }

    using BasePopWin::showError;

private:
    void commandInit() override
    {
        commandChannel().addCommand(someReply, [this](const Command &) { m_log.append("reply"); });
    }

    QStringList &m_log;
};

struct Component final : BasePopComponent
{
    explicit Component(Context &context)
        : BasePopComponent(context)
    {}
};

// Logs when it is made and when its show transition has ended, so a test can tell a view that was
// merely pushed from one that has started.
class View final : public MyBaseView
{
public:
    View(Context &context, QStringList *log, const QString &name, bool staysAlive = false)
        : MyBaseView(context)
        , m_log(*log)
        , m_staysAlive(staysAlive)
    {
        setObjectName(name);
        m_log.append("made " + name);
    }

    using MyBaseView::openDialog;
    bool staysAlive() const override { return m_staysAlive; }

private:
    void EFFECT_END() override { m_log.append("started " + objectName()); }

    QStringList &m_log;
    bool m_staysAlive;
};

class ScreensTest : public KitFixture
{
protected:
    ScreensTest()
    {
        listener->open();
        listener->addCommand(CommandOfComponent::POP_UP_WIN_OPEN, [this](const Command &) { log.append("OPEN"); });
        listener->addCommand(CommandOfComponent::POP_UP_WIN_CLOSE, [this](const Command &) { log.append("CLOSE"); });
    }

    QStringList takeLog() { return std::exchange(log, {}); }

    // Attaches a log entry to all four answers whatever the type, so that an answer from the wrong
    // button would show in the log.
    MessageBox *box(MessageBox::Type type, const QString &text)
    {
        using enum MessageBox::Answer;
        MessageBox *made = MessageBox::show(context(), type, u"提示"_s, text);
        for (const auto &[answer, name] : {std::pair{OK, " OK"}, {Cancel, " CANCEL"}, {Yes, " YES"}, {No, " NO"}})
            made->on(answer, made, [this, entry = text + name] { log.append(entry); });
        return made;
    }

    // Tries a tap and a turn of the wheel, and either one arriving is enough, so false means that
    // both were stopped. The default point lies near the lower left corner, away from a centred
    // pop-up.
    bool pointerGetsThrough(QPointF position = {20, 900})
    {
        underneath->setProperty("hits", 0);
        screen().tapAt(position);
        QWheelEvent wheel(position, position, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&context().stage.window(), &wheel);
        return underneath->property("hits").toInt() > 0;
    }

    bool keysGetThrough()
    {
        const QString before = screen().text("below");
        // The second X comes after a Tab, to catch a pop-up that holds the keyboard at first but
        // lets Tab carry it to the field below.
        for (const Qt::Key key : {Qt::Key_X, Qt::Key_Tab, Qt::Key_X})
            screen().key(key);
        return screen().text("below") != before;
    }

    // Declared before the listener, whose handlers write to it.
    QStringList log;
    std::unique_ptr<CommandChannel> listener = std::make_unique<CommandChannel>(core().bus);
    std::unique_ptr<QQuickItem> underneath = show("Underneath {}");
};

TEST_F(ScreensTest, IndicatorsShowFrom200MsTo8SecondsAfterTheLatestRequest)
{
    Notices &notices = core().notices;
    const struct
    {
        const char *form;
        Task show;
        Task close;
        QSizeF size;
    } indicators[] = {
        {"LoadingWin", [&] { notices.showBusy(u"正在登录"_s); }, [&] { notices.closeBusy(); }, {138, 138}},
        {"ReconnectWin", [&] { notices.showReconnecting(); }, [&] { notices.closeReconnecting(); }, {141, 186}},
    };
    // By the phone view's rules this window squeezes the canvas by 0.75 across and 960 / 1136
    // down; the indicators are still expected at their full sizes.
    screen().resize({480, 960});

    for (const auto &indicator : indicators) {
        SCOPED_TRACE(indicator.form);
        const auto showsAfter = [&](Milliseconds wait) {
            screen().advance(wait);
            return screen().shows(indicator.form);
        };
        indicator.show();
        EXPECT_FALSE(showsAfter(199ms));
        // Closed 1 ms before it was due, the indicator must not turn up later.
        indicator.close();
        EXPECT_FALSE(showsAfter(1s));

        indicator.show();
        screen().advance(150ms);
        // The second request, at 150 ms, starts the wait again: nothing shows at 349 ms, and the
        // indicator appears at 350 ms.
        indicator.show();
        EXPECT_FALSE(showsAfter(199ms));
        ASSERT_TRUE(showsAfter(1ms));
        EXPECT_EQ(screen().geometry("cpn_busy").size(), indicator.size);
        // The text that was passed with the request does not appear on the indicator.
        EXPECT_THAT(screen().texts(indicator.form), IsEmpty());
        EXPECT_FALSE(pointerGetsThrough());

        screen().advance(7s);
        // Asked for again after 7 s on screen, the indicator stays without a gap or a second copy,
        // and its 8 s count from this request.
        indicator.show();
        EXPECT_TRUE(showsAfter(0ms));
        EXPECT_TRUE(showsAfter(7999ms));
        EXPECT_EQ(screen().findAll(indicator.form).size(), 1);
        EXPECT_FALSE(showsAfter(1ms));
        EXPECT_TRUE(pointerGetsThrough());
    }
    // Indicators are not announced on the bus as pop-ups.
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ScreensTest, ToastFadesOver5SecondsFromItsLatestTextAndLetsInputThrough)
{
    const auto opacity = [this] { return screen().property("NetWordAlert", "opacity").toReal(); };
    screen().resize({320, 480});
    core().notices.showToast("first");
    screen().advance(3s);
    // After 3 of the 5 seconds, 1 - 3 / 5 = 0.4 of the opacity is left.
    EXPECT_NEAR(opacity(), 0.4, 0.02);
    // Centred across the window: 85 + 150 + 85 = 320. The tap that follows lands on the toast
    // itself and still has to reach what is below.
    EXPECT_EQ(screen().geometry("NetWordAlert"), QRectF(85, 440, 150, 25));
    EXPECT_TRUE(pointerGetsThrough({160, 450}));
    EXPECT_TRUE(keysGetThrough());

    // A new text brings back full opacity and the full 5 seconds, although the first toast had 2
    // seconds to go.
    core().notices.showToast("second");
    screen().settle();
    EXPECT_EQ(screen().text("lbl_msg"), "second");
    EXPECT_EQ(opacity(), 1);
    screen().advance(4999ms);
    EXPECT_TRUE(screen().shows("NetWordAlert"));
    screen().advance(1ms);
    EXPECT_FALSE(screen().shows("NetWordAlert"));

    // A toast shown after the last one has gone starts afresh, at 1 - 1 / 5 = 0.8 after a second.
    core().notices.showToast("third");
    screen().advance(1s);
    EXPECT_NEAR(opacity(), 0.8, 0.02);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ScreensTest, StackedBoxesBlockPointerAndKeysUntilTheLastHasGone)
{
    // Gives the keyboard to the field below, so that the boxes really have something to take it
    // from.
    screen().tap("below");
    box(MessageBox::Type::OKCANCEL, "lower");
    // Noted while the lower box is on top. A tap here has to do nothing while the upper box covers
    // it, and give CANCEL once that one has gone.
    const QPointF lowerCancel = screen().geometry("cancelBtn").center() + QPointF(60, 0);
    box(MessageBox::Type::OK, "upper");
    screen().advance(1s);

    screen().tapAt(lowerCancel);
    // The back key must not close a box: both are still there below.
    screen().backKey();
    EXPECT_FALSE(pointerGetsThrough());
    EXPECT_FALSE(keysGetThrough());
    EXPECT_EQ(screen().findAll("MessageBox").size(), 2);

    screen().tap("okayBtn");
    EXPECT_THAT(takeLog(), ElementsAre("upper OK"));
    // The lower box goes on blocking after the upper one has been answered.
    EXPECT_FALSE(pointerGetsThrough());
    EXPECT_FALSE(keysGetThrough());

    screen().tapAt(lowerCancel);
    EXPECT_THAT(takeLog(), ElementsAre("lower CANCEL"));
    EXPECT_TRUE(pointerGetsThrough());
    EXPECT_TRUE(keysGetThrough());
}

TEST_F(ScreensTest, ABoxOpenedByAnAnswerOutlivesTheBoxThatAsked)
{
    MessageBox *asking = box(MessageBox::Type::YESNO, "sure?");
    // This second action for Yes opens a box while the first is still dealing with its answer. The
    // closing that follows must take away the asking box and leave the new one.
    asking->on(MessageBox::Answer::Yes, asking, [this] { box(MessageBox::Type::YESNO, "really?"); });
    screen().tap("yesBtn");
    EXPECT_EQ(messageBox(), "提示|really?");
    screen().tap("noBtn");
    EXPECT_EQ(messageBox(), "");
    EXPECT_THAT(log, ElementsAre("sure? YES", "really? NO"));
}

TEST_F(ScreensTest, ABoxShownAgainWhileItIsOpenRunsEachActionOnce)
{
    // Past a handful of open pop-ups, a box like one that shows already is handed back instead of shown again.
    for (int other = 0; other < 8; ++other)
        box(MessageBox::Type::OK, QString::number(other));
    int reconnects = 0;
    int topUps = 0;
    int declines = 0;
    const QObject application;
    const auto connectionLost = [&] {
        MessageBox *lost = MessageBox::show(context(), MessageBox::Type::OK, u"提示"_s, u"连接中断,请检查网络！"_s);
        // Each call registers the same lambda for the same receiver, and however often that
        // happens on one open box, a tap must run it once.
        lost->on(MessageBox::Answer::OK, &application, [&] { ++reconnects; });
        return lost;
    };
    const Notices::Offer topUp{.title = u"提示"_s,
                               .text = u"您当前的分数不足"_s,
                               .okCaption = u"好,去浏览"_s,
                               .cancelCaption = u"取消"_s,
                               .accepted = [&] { ++topUps; },
                               .declined = [&] { ++declines; }};
    const auto offerTopUp = [&] { core().notices.showOffer(topUp); };
    connectionLost();
    offerTopUp();
    connectionLost();
    offerTopUp();
    // The same words offered from elsewhere, for something else.
    int gifts = 0;
    core().notices.showOffer(
        {.title = topUp.title, .text = topUp.text, .okCaption = u"领取"_s, .accepted = [&] { ++gifts; }});
    // Eight others, the lost connection and the offer make ten, so the gift joined the box with
    // the same title and text. The box takes the newer caption, and one tap runs both accepted
    // actions.
    EXPECT_EQ(screen().findAll("MessageBox").size(), 10);
    EXPECT_EQ(screen().text("MessageBox/okayBtn"), "领取");
    screen().tap("okayBtn");
    EXPECT_EQ(std::tuple(topUps, declines, gifts), std::tuple(1, 0, 1));
    screen().tap("okayBtn");
    EXPECT_EQ(reconnects, 1);

    // Another place's action on the same box runs as well, unless its receiver has gone.
    MessageBox *lost = connectionLost();
    const QObject view;
    auto gone = std::make_unique<QObject>();
    int leaves = 0;
    int late = 0;
    lost->on(MessageBox::Answer::OK, &view, [&] { ++leaves; });
    lost->on(MessageBox::Answer::OK, gone.get(), [&] { ++late; });
    // The receiver goes before the tap, so its action must be dropped while the others still run.
    gone.reset();
    EXPECT_EQ(connectionLost(), lost);
    screen().tap("okayBtn");
    // One reconnect from the earlier box and one from this box make two, although this one was
    // asked for twice.
    EXPECT_EQ(std::tuple(reconnects, leaves, late), std::tuple(2, 1, 0));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ScreensTest, BoxCentresUpTo19CharactersOfPlainText)
{
    // What counts is the characters shown, with 19 as the limit. Tags do not count, and 19 escaped
    // "<" are 19 characters although their markup is 76 long. Escaped, "<b>0123456789012</b>"
    // shows its tags as text, 3 + 13 + 4 = 20, and goes to the left.
    const std::pair<Html, Qt::Alignment> cases[] = {
        {{QString(19, u'字')}, Qt::AlignHCenter},
        {{QString(20, u'字')}, Qt::AlignLeft},
        {{u"<b><font color=\"#C81F24\">%1</font></b>"_s.arg(QString(19, u'字'))}, Qt::AlignHCenter},
        {Html::escaped(QString(19, u'<')), Qt::AlignHCenter},
        {Html::escaped("<b>0123456789012</b>"), Qt::AlignLeft},
    };
    for (const auto &[message, alignment] : cases) {
        MessageBox::show(context(), MessageBox::Type::OK, {}, message);
        EXPECT_EQ(screen().property("MessageBox/txt", "horizontalAlignment").toInt(), alignment.toInt())
            << message.markup.toStdString();
    }
}

TEST_F(ScreensTest, DialogClosesOncePerOpeningAndListensOnlyWhileOpen)
{
    const auto dialog = context().open<Dialog>(&log);
    EXPECT_FALSE(pointerGetsThrough());
    // An alpha of 102 is 0.4 of 255; opened with false, the same layer is fully transparent.
    EXPECT_EQ(screen().property("dim", "color").value<QColor>().alpha(), 102);
    screen().tap("btn_cancel");
    // The dialog has closed already, so this call and the reply after it must leave no trace in
    // the log.
    dialog->close();
    core().bus.dispatchCommand(someReply);
    EXPECT_THAT(takeLog(), ElementsAre("OPEN", "onClose", "CLOSE"));
    EXPECT_TRUE(pointerGetsThrough());

    // A closed dialog can be opened again, and its channel then hears the reply.
    dialog->open(false);
    EXPECT_EQ(screen().property("dim", "color").value<QColor>().alpha(), 0);
    core().bus.dispatchCommand(someReply, {}, Delivery::All);
    screen().tap("btn_cancel");
    EXPECT_THAT(takeLog(), ElementsAre("OPEN", "reply", "onClose", "CLOSE"));

    // Closing a dialog that was not opened still announces the close, without an OPEN before it.
    context().make<Dialog>(&log)->close();
    EXPECT_THAT(takeLog(), ElementsAre("onClose", "CLOSE"));
}

TEST_F(ScreensTest, DelayCloseBlocksInputAtOnceAndClosesOnTime)
{
    const auto dialog = context().open<Dialog>(&log);
    screen().type("first", "a");
    dialog->delayClose(1s);
    // From here on the dialog still shows but takes neither the tap nor keys, so nothing closes
    // before the second is over.
    screen().tap("btn_cancel");
    EXPECT_FALSE(keysGetThrough());
    screen().advance(999ms);
    // Both inputs are read together, because the Tab among the keys could have carried an X into
    // the second one.
    EXPECT_EQ(screen().text("first") + screen().text("second"), "a");
    EXPECT_THAT(takeLog(), ElementsAre("OPEN"));
    screen().advance(1ms);
    EXPECT_THAT(takeLog(), ElementsAre("onClose", "CLOSE"));

    dialog->open();
    screen().type("first", "b");
    dialog->delayClose(1s);
    // Closed by hand before its time, the dialog must not be closed a second time when the delay
    // runs out.
    dialog->close();
    screen().advance(1s);
    EXPECT_THAT(takeLog(), ElementsAre("OPEN", "onClose", "CLOSE"));
}

TEST_F(ScreensTest, TabGoesRoundTheInputsOfTheTopDialogOnly)
{
    context().open<Dialog>(&log);
    // The toast lies above the dialog but must not take the keyboard from it.
    core().notices.showToast("over the dialog");
    QStringList stops;
    // Three Tabs go first, second and round to first; two Backtabs go back the same way, without
    // stopping at the field below the dialog.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab}) {
        screen().key(key);
        stops.append(focused());
    }
    EXPECT_THAT(stops, ElementsAre("first", "second", "first", "second", "first"));
    screen().key(Qt::Key_X);
    EXPECT_EQ(screen().text("first"), "x");
}

TEST_F(ScreensTest, ComponentAnnouncesOneOpeningButEveryClose)
{
    const auto component = context().open<Component>();
    // Opening what is already open announces nothing, while the second close is announced again.
    component->open();
    component->close();
    component->close();
    EXPECT_THAT(log, ElementsAre("OPEN", "CLOSE", "CLOSE"));
}

TEST_F(ScreensTest, CoveredViewIsMadeAnewUnlessItStaysAlive)
{
    ViewNavigator &navigator = context().navigator;
    navigator.attach(*underneath);
    const auto push = [&](const QString &name, bool staysAlive) {
        navigator.pushView<View>(&log, name, staysAlive);
        // Lets the transition end, so that each view has started before the next covers it.
        screen().advance(MyBaseView::showTransition);
        // A QPointer turns null when its view is deleted, which is how the test sees which views
        // were kept.
        return QPointer(navigator.activeView());
    };
    const QPointer kept = push("kept", true);
    const QPointer discarded = push("discarded", false);
    push("0123456789abcdefg", false);
    EXPECT_FALSE(discarded);
    EXPECT_EQ(screen().findAll("View").size(), 1);
    // Of the 17 characters in the name, the title shows 16.
    EXPECT_EQ(screen().text("lbl_title"), "0123456789abcdef");
    takeLog();

    // The first step back makes the discarded view anew and starts it. The second returns to the
    // kept one, which is neither made nor started again. The third finds nothing below, so the
    // last view stays.
    for (int back = 0; back < 3; ++back) {
        screen().tap("btn_back");
        screen().advance(1s);
    }
    EXPECT_THAT(log, ElementsAre("made discarded", "started discarded"));
    EXPECT_EQ(navigator.activeView(), kept);
    EXPECT_EQ(screen().text("lbl_title"), "kept");
    navigator.detach();
}

TEST_F(ScreensTest, ViewThatLeavesEarlyNeverStartsAndTakesItsDialogAlong)
{
    ViewNavigator &navigator = context().navigator;
    navigator.attach(*underneath);
    navigator.pushView<View>(&log, "hasty");
    static_cast<View *>(navigator.activeView())->openDialog<Dialog>(&log);
    // One millisecond short of the end of the transition, so the view has not started when it is
    // replaced. The second that follows would reveal a start that was still pending.
    screen().advance(MyBaseView::showTransition - 1ms);
    navigator.replaceView(viewOf<View>(&log, "next"));
    screen().advance(1s);
    // The dialog closes with its view, before the next view is made.
    EXPECT_THAT(log, ElementsAre("made hasty", "OPEN", "onClose", "CLOSE", "made next", "started next"));
    EXPECT_EQ(navigator.depth(), 1);
    navigator.detach();
}

TEST_F(ScreensTest, ShowsEveryPopUp)
{
    const auto felt = show(R"(Art { anchors.fill: parent; name: "backdrop/felt" })");
    const auto dialog = context().open<Dialog>(&log);
    dialog->showError(u"两次输入的密码不一致"_s);
    core().notices.showToast(u"网络连接成功"_s);
    screen().screenshot("kit-dialog");
    dialog->close();

    core().notices.showBusy({});
    // An indicator waits 200 ms before it shows, so an earlier picture would lack it.
    screen().advance(200ms);
    screen().screenshot("kit-busy");
    core().notices.closeBusy();
    core().notices.showReconnecting();
    screen().advance(200ms);
    screen().screenshot("kit-reconnect");
    core().notices.closeReconnecting();

    box(MessageBox::Type::OKCANCEL, u"确定返回登录？"_s);
    screen().screenshot("kit-message-box");
    screen().tap("okayBtn");

    // However long the text, the button stays within reach.
    box(MessageBox::Type::OK, u"您的帐号已在其他设备登录，如非本人操作，请尽快修改密码。"_s.repeated(50));
    screen().screenshot("kit-message-box-long");
    EXPECT_TRUE(QRectF({}, windowSize).contains(screen().geometry("MessageBox/panel")));
}

} // namespace

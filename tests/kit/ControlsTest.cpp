/*
 * Works the kit's controls on a real stage and checks what a user would see, hear or set off. A
 * test hands its C++ models by name to a piece of QML through show(), then taps, types or lets
 * time pass, and reads the outcome from the form, from the model or from the recorded sounds. The
 * sound record runs on through a whole test, so steps that compare sounds empty it in between. A
 * model has to outlive the form that shows it, which decides the order of the declarations.
 */
#include "KitFixture.h"
#include "kit/SoundFactory.h"
#include "kit/controls/BroadCastMarquee.h"
#include "kit/controls/InputField.h"
#include "kit/controls/NumberSelectter.h"
#include "kit/controls/RowModel.h"
#include "kit/controls/ToggleSwitchMC.h"
#include "kit/popups/MessageBox.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Q_GADGET and the MEMBER property let QML read day from a plain value. The type is declared in a
// source file, so its generated meta-object comes in through the moc include at the end.
struct DayRow
{
    Q_GADGET
    Q_PROPERTY(QString day MEMBER day)

public:
    QString day;
};

namespace {

class ControlsTest : public KitFixture
{
protected:
    // Hands over the sounds so far and leaves the record empty, so that the next comparison sees
    // new ones only.
    QStringList takeSounds() { return std::exchange(audio.played, {}); }

    // Stands before the marquee, which takes a reference to it: members are made in this order and
    // destroyed in reverse.
    ChannelOwner owner;
    BroadCastMarquee marquee{clock, owner};
};

TEST_F(ControlsTest, OutsideTextIsNeverReadAsMarkup)
{
    // Read as markup, the tags and the picture would vanish and "&lt;" would shrink to one
    // character, so the drawn text would come out much narrower.
    const QString text = "<b>a</b>&lt;<img src=x>";
    marquee.setBroadCastText(text);
    const auto form =
        show(R"(BroadCastMarqueeForm { width: 600; MyLabel { objectName: "label"; text: parent.marquee.text } })",
             {{"marquee", &marquee}});
    MessageBox::show(context(), MessageBox::Type::OK, {}, text);

    // Only a text with every character drawn is this wide.
    for (const char *label : {"label", "lbl_notice", "MessageBox/txt"}) {
        // Measuring with the label's own font keeps the expected width right whatever font a
        // control picks.
        const QFontMetricsF metrics(screen().property(label, "font").value<QFont>());
        EXPECT_NEAR(screen().property(label, "contentWidth").toReal(), metrics.horizontalAdvance(text), 8) << label;
    }
}

TEST_F(ControlsTest, RichTextKeepsItsSubsetAndLoadsNothing)
{
    // A high surrogate without its partner is no valid character; the last case expects the
    // replacement character in its place.
    const QString halfACharacter(QChar(0xD800));
    // Each pair is the markup given and the text expected. A tag that is cut off by the end of the
    // text goes too, as the second picture in "ab" shows. In the fourth case, taking out "<x>"
    // must not join the "<" before it to the "img" after it, which would make a new picture tag.
    const std::pair<QString, QString> cases[] = {
        {"<b>a</b><BR/><font color='#C81F24'>b</font>", "<b>a</b><BR/><font color='#C81F24'>b</font>"},
        {"a<img src='missing.png'>b<IMG\nsrc='missing.png'", "ab"},
        {"<a href='http://127.0.0.1/'>a</a>", "a"},
        {"<<x>img src='missing.png'>", "img src='missing.png'>"},
        {"<font color='red' size='7'>a", "a"},
        {halfACharacter + "<img src='missing.png'>", u"\uFFFD"_s},
    };
    // An attempt to load a missing picture would also fail the test by its warning.
    const auto label = show("RichHtmlText { width: 600 }");
    for (const auto &[markup, shown] : cases) {
        label->setProperty("htmlText", markup);
        screen().grab();
        EXPECT_EQ(label->property("text").toString(), shown);
    }
}

TEST_F(ControlsTest, SkinsHaveTheirSizesAndClickWhenPressedOrDisabled)
{
    // An empty size is invalid for QSizeF, so the two login skins skip the size check. The last
    // member tells whether the skin makes a sound.
    const struct
    {
        QByteArray skin;
        QSizeF size;
        bool clicks;
    } cases[] = {
        {"BtnSkin1", {144, 80}, true},  {"BtnSkin2", {88, 56}, true},    {"BtnSkin3", {100, 60}, true},
        {"BtnSkin4", {58, 58}, true},   {"BtnSkin5", {88, 56}, true},    {"BtnSkin6", {108, 68}, true},
        {"BtnSkin7", {70, 42}, true},   {"BtnSkin8", {130, 52}, true},   {"BtnSkin9", {126, 56}, true},
        {"BtnSkin11", {130, 88}, true}, {"BtnSkin12", {135, 59}, false}, {"BtnSkinZF", {52, 52}, false},
        {"LoginBtnSkin1", {}, true},    {"LoginBtnSkin2", {}, true},
    };
    for (const auto &[skin, size, clicks] : cases) {
        SCOPED_TRACE(skin.constData());
        const auto button = show(skin + R"({ objectName: "button"; text: "1" })");
        if (size.isValid()) {
            EXPECT_EQ(button->size(), size);
        }
        const QStringList click = clicks ? QStringList{"button"} : QStringList();
        screen().press("button");
        EXPECT_EQ(takeSounds(), click);
        screen().release();
        // One sound is expected from these three steps together. It comes from the change to
        // disabled, as the loop at the end shows without a tap, so neither the tap nor the
        // enabling may add another.
        button->setEnabled(false);
        screen().tap("button");
        button->setEnabled(true);
        EXPECT_EQ(takeSounds(), click);

        const QSizeF before = button->size();
        // A long caption may widen the button but must not make it taller.
        button->setProperty("text", "一个很长很长的标题");
        EXPECT_GT(button->width(), before.width());
        EXPECT_EQ(button->height(), before.height());
    }

    // A plain false and a binding that works out as false must both sound once while the button is
    // being made.
    for (const char *disabled : {"BtnSkin1 { enabled: false }", "BtnSkin1 { enabled: text === 'x' }"}) {
        const auto button = show(disabled);
        EXPECT_THAT(takeSounds(), ElementsAre("button")) << disabled;
    }
}

TEST_F(ControlsTest, BarsAskSilentlyAndMarkNothingByThemselves)
{
    for (const QByteArray skin : {"TopButtonBarSkin", "MyButtonBarSkin", "MyButtonBarSkin2"}) {
        // The bar reports index 2 for "tab2" while its own selectedIndex stays 0: moving the mark
        // is left to whoever handles the request.
        const auto bar = show(skin + R"({ property int asked; width: 640; captions: ["a", "b", "c"]
                                          onSelectRequested: index => asked = index })");
        screen().tap("tab2");
        EXPECT_EQ(bar->property("asked"), 2) << skin.constData();
        EXPECT_EQ(bar->property("selectedIndex"), 0);
    }
    EXPECT_THAT(audio.played, IsEmpty());
}

TEST_F(ControlsTest, InputsFilterByKindAndTabSkipsWhatCannotBeEdited)
{
    InputField amount;
    // Between the two inputs that can be edited stand a button, a read-only input and a hidden
    // one. Tab from "words" has to pass all three and land on "amount".
    const auto form = show(R"(Column {
        property InputField amount
        MyTextInputSkin { objectName: "words"; field: InputField {} }
        BtnSkin1 {}
        MyTextInputSkin { field: InputField {} readOnly: true }
        MyTextInputSkin { field: InputField {} visible: false }
        MyTextInputSkin { objectName: "amount"; field: parent.amount; kind: MyTextInputSkin.Decimal }
    })",
                           {{"amount", &amount}});

    screen().type("words", u"阿福 1"_s);
    EXPECT_EQ(screen().text("words"), u"阿福 1"_s);
    screen().key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "amount");

    // The minus, the letter and the second point are refused, and so is the 5, because two
    // decimals are there already: "12.34" is left.
    screen().type("amount", "-1x2.3.45");
    EXPECT_EQ(amount.text(), "12.34");
    // Clearing the model checks the other direction, from the field to the screen.
    amount.clear();
    EXPECT_EQ(screen().text("amount"), "");
}

TEST_F(ControlsTest, StepperRefusesToCrossABoundAndShowsTheDecimalsOfItsStep)
{
    // Negative steps are taps on the minus button. A step that would cross a bound is refused, not
    // shortened: 8 + 4 passes 10, so 8 stays. A start outside the range stays until a tap leads
    // back, and then lands on the bound: 5 goes to 3, not 4. Halves round upwards, so 2.5 shows as
    // 3 and -2.5 as -2.
    const struct
    {
        double min, max, step, value;
        int steps;
        const char *shown;
    } cases[] = {
        {4.5, 5.2, 0.01, 5, 20, "5.20"},
        {4.5, 5.2, 0.01, 5, 22, "5.20"},
        {4.5, 5.2, 0.01, 4.52, -3, "4.50"},
        {0, 10, 4, 8, 1, "8"},
        {0, 3, 1, 5, 1, "5"},
        {0, 3, 1, 5, -1, "3"},
        {-9, 9, 1, -20, 1, "-9"},
        {-9, 9, 1, -20, -1, "-20"},
        {0, 9, 0.5, 1, 0, "1.0"},
        {0, 9, 0.1, 0, 3, "0.3"},
        {0, 9, 0.1, 0.3, -3, "0.0"},
        {-9, 9, 1, 2.5, 0, "3"},
        {-9, 9, 1, -2.5, 0, "-2"},
    };
    for (const auto &[min, max, step, value, steps, shown] : cases) {
        NumberSelectter stepper(min, max, step);
        stepper.setSelectedNum(value);
        const auto form = show("NumberSelectterForm {}", {{"stepper", &stepper}});
        for (int i = 0; i < std::abs(steps); ++i)
            screen().tap(steps > 0 ? "btn_z" : "btn_f");
        EXPECT_EQ(screen().text("lbl_num"), shown) << value << " by " << steps;
        // The comparison is exact on purpose. Adding 0.1 three times in doubles gives
        // 0.30000000000000004, so the stepper has to round its value to what it shows.
        EXPECT_EQ(stepper.selectedNum(), QString(shown).toDouble());
    }
}

TEST_F(ControlsTest, SwitchTogglesOnATapAndFollowsWhereADragEnds)
{
    ToggleSwitchMC toggle;
    const auto form = show("ToggleSwitchMCForm { x: 200; y: 200 }", {{"toggle", &toggle}});
    int changes = 0;
    QObject::connect(&toggle, &ToggleSwitchMC::changed, &toggle, [&] { ++changes; });
    // The knob rests at 1 or 101, and the middle, 51, counts as on. From 1, a drag of 49 ends at
    // 50 and falls back, while 50 reaches 51; from 101, -50 still holds and -51 does not. A drag
    // of 3 is short enough to count as a tap.
    const struct
    {
        bool before;
        const char *part;
        int distance;
        bool after;
    } cases[] = {
        {false, "knob", 0, true},       {true, "knob", 0, false},   {false, "thumb_mc", 0, true},
        {false, "knob", 3, true},       {false, "knob", 49, false}, {false, "knob", 50, true},
        {true, "knob", -50, true},      {true, "knob", -51, false}, {false, "knob", 300, true},
        {true, "thumb_mc", -200, true},
    };
    for (const auto &[before, part, distance, after] : cases) {
        SCOPED_TRACE(testing::Message() << before << ' ' << part << ' ' << distance);
        toggle.setSelected(before);
        // Lets the knob finish its slide to the starting side, since the distances below count
        // from its resting place. The counter is cleared afterwards, so that it holds this gesture
        // alone.
        screen().advance(1s);
        changes = 0;
        screen().press(part);
        screen().moveBy(QPointF(distance, 0));
        // Read while the knob is still held: even a drag of 300 must not pull it past the end of
        // the track.
        EXPECT_LE(toggle.knobX(), 102);
        screen().release();
        screen().advance(1s);
        EXPECT_EQ(toggle.selected(), after);
        EXPECT_EQ(screen().property("knob", "x"), after ? 101 : 1);
        // Sliding off the track is no tap; every other gesture is announced, changed or not.
        EXPECT_EQ(changes, distance == -200 ? 0 : 1);
    }
}

TEST_F(ControlsTest, MarqueeWrapsOnceTheTextAndItsGapHaveLeft)
{
    const QString text = u"欢迎进入游戏房间"_s;
    marquee.setBroadCastText(text);
    const qreal span = QFontMetricsF(marquee.font()).horizontalAdvance(text) + 20;
    // Each 50 ms tick moves the text by 2, from 640 until its whole span has left. With a span of
    // 180 that takes 820 / 2 = 410 ticks, which end at -180; the tick after them starts again at
    // 640.
    const int moves = qCeil((640 + span) / 2);
    const auto xAfter = [this](int ticks) {
        clock.advance(ticks * 50ms);
        return marquee.x();
    };
    EXPECT_EQ(xAfter(moves), 640 - 2 * moves);
    EXPECT_EQ(xAfter(1), 640);
    EXPECT_EQ(xAfter(10), 620);

    // Coming back to the screen starts the run over: ten ticks lead from 640 to 620 again, where
    // going on would have given 600.
    emit owner.removedFromScreen();
    emit owner.addedToScreen();
    EXPECT_EQ(xAfter(10), 620);

    // A change of direction also starts from 640, so the first tick to the right gives 642. That
    // is past the edge, and the next tick wraps to the far left.
    marquee.setDirection("right");
    EXPECT_EQ(xAfter(1), 642);
    EXPECT_EQ(xAfter(1), -span);
    marquee.setDirection("LEFT");
    EXPECT_EQ(xAfter(1), 638);
    marquee.setBroadCastText({});
    EXPECT_EQ(xAfter(10), 640);
}

TEST_F(ControlsTest, SoundsNeedBothSwitchesAndOnlyLeavingStopsThem)
{
    SoundFactory &sounds = context().sounds;
    const auto playing = [this] {
        QStringList names = audio.playing.values();
        // Sorted, because the comparison is about which sounds ring and not about their order in
        // the container.
        names.sort();
        return names;
    };
    // Only the tick replaces itself: the dice and the dings ring over one another and over it.
    sounds.playDida();
    random.upcoming = {0.5};
    sounds.playTouZiGun();
    for (int die = 0; die < 3; ++die)
        sounds.playDing();
    sounds.playDida();
    EXPECT_EQ(audio.lastVolume, 0.3);
    EXPECT_THAT(playing(), ElementsAre("dida", "ding", "ding", "ding", "touzi-2"));

    // Switching sound off is stored and refuses new sounds, but the five that ring already go on.
    sounds.setSoundOn(false);
    EXPECT_EQ(core().store.getValue(StoreKey::soundOn), Json(false));
    EXPECT_FALSE(sounds.playBet());
    EXPECT_EQ(playing().size(), 5);

    sounds.setSoundOn(true);
    sounds.setActivate(false);
    EXPECT_FALSE(sounds.playDing());
    // Becoming active again must not bring back the sounds that leaving has stopped.
    sounds.setActivate(true);
    EXPECT_THAT(audio.playing, IsEmpty());
}

TEST_F(ControlsTest, EverySoundHasItsFileAndTheFourthRattleComesTwiceAsOften)
{
    using S = SoundFactory;
    // One draw from each fifth of the range. The first and the last fifth both give "touzi-4",
    // hence two chances in five.
    random.upcoming = {0.1, 0.2, 0.5, 0.7, 0.99};
    for (int shake = 0; shake < 5; ++shake)
        context().sounds.playTouZiGun();
    EXPECT_THAT(audio.played, ElementsAre("touzi-4", "touzi-1", "touzi-2", "touzi-3", "touzi-4"));

    for (const auto play : {&S::playButton, &S::playSelectCoin, &S::playBet, &S::playBetStart, &S::playBetStop,
                            &S::playBetTimeOver, &S::playDing, &S::playDida})
        (context().sounds.*play)();
    audio.played.removeDuplicates();
    // Eight single sounds and four different rattles make twelve, so two methods sharing one sound
    // would show up here.
    EXPECT_EQ(audio.played.size(), 12);
    for (const QString &sound : std::as_const(audio.played))
        EXPECT_TRUE(QFile::exists(u":/sounds/%1.wav"_s.arg(sound))) << sound.toStdString();
}

TEST_F(ControlsTest, ShowsEveryControlInEveryState)
{
    auto sheet = show("ButtonSheet {}");
    screen().screenshot("kit-buttons");

    Rows<DayRow> rows;
    Rows<DayRow> noRows;
    rows.set({{u"03-16周六"_s}, {u"03-15周五"_s}, {u"03-14周四"_s}});
    noRows.set({});
    ToggleSwitchMC on;
    ToggleSwitchMC held;
    on.setSelected(true);
    // Leaves the knob between its two ends, as in the middle of a drag.
    held.dragKnobTo(55);
    marquee.setBroadCastText(u"欢迎进入游戏房间，祝各位好运连连！"_s);
    sheet = show("ControlSheet {}",
                 {{"marquee", &marquee}, {"rows", &rows}, {"noRows", &noRows}, {"on", &on}, {"held", &held}});
    screen().tap("focused");
    // Twelve seconds are 240 marquee ticks, or 480 of the 640 it has to cross, which brings the
    // text well into the picture.
    screen().advance(12s);
    screen().screenshot("kit-controls");
    // The models were declared after the form and would be destroyed before it, so the form has to
    // go first.
    sheet.reset();
}

} // namespace

#include "ControlsTest.moc"

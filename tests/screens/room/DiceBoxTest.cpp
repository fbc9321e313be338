/*
 * Tests the box that counts down the betting time, rolls three dice and announces their faces.
 * DiceBoxTest runs the logic on a manual clock and notes each signal with its time, so order,
 * timing and silence can all be compared. The RollClip tests check the dice's paths as pure
 * geometry, for every die and variant. DiceBoxFormTest draws the form in a real window and reads
 * back its items and pixels.
 */
#include "screens/room/dice/DiceBox.h"

#include "kit/stage/Stage.h"
#include "support/Client.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include <climits>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DiceBoxTest : public testing::Test
{
protected:
    DiceBoxTest()
    {
        // Notes a signal as its name and the milliseconds elapsed, such as "ding 3042", so one
        // comparison covers both order and time.
        const auto note = [this](const char *name) {
            return [this, name] { events.append(u"%1 %2"_s.arg(name).arg(clock.elapsed().count())); };
        };
        QObject::connect(&box, &DiceBox::timeCountOver, note("over"));
        QObject::connect(&box, &DiceBox::diceEndedResult, note("ended"));
        QObject::connect(&box, &DiceBox::playDing, note("ding"));
    }

    int frame() { return box.shiZhong()->frame(); }

    // Must stay above box, which is constructed with a reference to it and has to be destroyed
    // first.
    ManualClock clock;
    DiceBox box{clock};
    QStringList events;
};

TEST_F(DiceBoxTest, PlacesThePointerByTheShareOfTimeLeft)
{
    // The frame agrees with 134 less the whole part of 134 * left / betTime, and is at least 1:
    // half the time gives 134 - 67 = 67, and 1344 ms of 180 s gives 134 - 1 = 133. The end comes
    // early when less than a second is left, as with 999 ms of 10 s, and a betting time of zero or
    // less is at its end at once.
    const struct
    {
        int betTime;
        int left;
        int frame;
        const char *seconds;
    } cases[] = {
        {180, 180'000, 1, "180"}, {180, 90'000, 67, "90"},      {180, 1344, 133, "02"}, {180, 1343, 134, "00"},
        {10, 999, 134, "00"},     {10, 0, 134, "00"},           {10, -1, 1, "00"},      {10, INT_MIN, 1, "00"},
        {1, INT_MAX, 1, "999"},   {INT_MAX, 60'000, 134, "00"}, {0, 5000, 134, "00"},   {INT_MIN, 5000, 134, "00"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(testing::Message() << each.left << " ms of " << each.betTime << " s");
        events.clear();
        box.setBetTime(each.betTime);
        box.startCount(each.left);
        EXPECT_EQ(frame(), each.frame);
        EXPECT_EQ(box.shiZhong()->seconds(), each.seconds);
        // Reaching frame 134 reports the end once. A negative time stays at frame 1, reports
        // nothing and starts no timer.
        EXPECT_EQ(events.size(), each.frame == 134 ? 1 : 0);
        EXPECT_EQ(clock.timeToNext().has_value(), each.left > 0 && each.frame < 134);
    }
}

TEST_F(DiceBoxTest, CountsALongBettingTimeToItsEndAndReportsOnce)
{
    box.setBetTime(300);
    box.startCount(300'000);
    clock.advance(200s);
    EXPECT_EQ(frame(), 90);

    // A new betting time rescales the running count without restarting it: 99.8 s of 200 s are
    // left after the next step, and 134 - 66 = 68.
    box.setBetTime(200);
    clock.advance(200ms);
    EXPECT_EQ(frame(), 68);

    clock.advance(100s);
    box.TimeCountStop();
    // The end is reported with 1400 ms left, since 134 * 1400 / 200,000 is 0.94, less than one
    // frame. Stopping afterwards must not report it again.
    EXPECT_THAT(events, ElementsAre("over 298600"));
}

TEST_F(DiceBoxTest, AnnouncesTheFacesASecondAfterTheLongestClip)
{
    box.startCount(60'000);
    // 7 and 0 are no faces and become 1, and the fourth number is ignored.
    box.setDiceArr({7, 0, 3, 4});
    box.playDice();
    // Falls between the first ding at 3042 ms and the second at 3342 ms, so one face is out.
    clock.advance(3100ms);
    EXPECT_THAT(box.resultFaces(), ElementsAre(1));

    clock.advance(100s);
    // Three frames of the cup, then frames 2 to 48.
    EXPECT_THAT(events, ElementsAre("ended 3042", "ding 3042", "ding 3342", "ding 3642"));
    EXPECT_THAT(box.resultFaces(), ElementsAre(1, 1, 3));
}

TEST_F(DiceBoxTest, AnnouncesNothingOfAShortResult)
{
    box.setDiceArr({2, 3, 4});
    box.playDice();
    // A short result replaces just the faces it has: the third die keeps its 4. Neither this roll
    // nor the one it interrupts announces anything.
    box.setDiceArr({5, 6});
    box.setDongHuaArr({});
    box.playDice();
    clock.advance(10s);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(box.roll()->face(1), 6);
    EXPECT_EQ(box.roll()->face(2), 4);

    // With fewer than three results there is nothing to leave lying, so the resting dice all show
    // 1.
    box.clear();
    EXPECT_THAT(box.restingFaces(), ElementsAre(1, 1, 1));
}

TEST_F(DiceBoxTest, NothingRunsOnAfterAStopOrAClear)
{
    for (const auto stop : {&DiceBox::stopAll, &DiceBox::clear}) {
        box.startCount(60'000);
        (box.*stop)();
        EXPECT_FALSE(clock.timeToNext());

        // While the dice roll, while they lie still, and between two faces.
        for (const Milliseconds moment : {1000ms, 2500ms, 3100ms}) {
            box.playDice();
            clock.advance(moment);
            (box.*stop)();
            EXPECT_FALSE(clock.timeToNext());
            // stopAll leaves the dice where they are, clear takes them away. Neither may leave a
            // timer behind.
            EXPECT_EQ(box.roll()->isThrown(), stop == &DiceBox::stopAll);
        }
    }
}

TEST(RollClipTest, TheRollNumberChoosesTheVariant)
{
    const int endFrames[3][5] = {{46, 45, 37, 45, 44}, {52, 39, 44, 48, 45}, {41, 43, 46, 36, 36}};
    for (int die = 0; die < 3; ++die) {
        // The variant is the number modulo 5, so 452 gives 2, and any negative number gives 0.
        for (const auto &[number, variant] :
             {std::pair{5, 0}, {1, 1}, {452, 2}, {153, 3}, {9, 4}, {-1, 0}, {INT_MIN, 0}, {INT_MAX, 2}})
            EXPECT_EQ(RollClip(die, number).endFrame(), endFrames[die][variant]) << die << ", " << number;
    }
}

TEST(RollClipTest, EveryDieMovesWithoutJumpsAndEndsFlatWithItsFaceUp)
{
    for (int index = 0; index < 15; ++index) {
        SCOPED_TRACE(index);
        // Indexes 0 to 14 cover each die with each variant: 7 is die 1 with variant 2.
        const RollClip clip(index / 5, index);
        DiePose last = clip.poseAt(0);
        for (int eighth = 1; eighth <= 8 * clip.endFrame(); ++eighth) {
            const DiePose pose = clip.poseAt(float(eighth) / 8);
            ASSERT_LT(pose.centre.distanceToPoint(last.centre), 5);
            // A quaternion and its negative are the same turn, so the sign is dropped. 0.99 allows
            // about 16 degrees for an eighth of a frame.
            ASSERT_GT(std::abs(QQuaternion::dotProduct(pose.turn, last.turn)), 0.99);
            last = pose;
        }
        EXPECT_NEAR(last.centre.z(), RollClip::halfEdge, 0.01);
        EXPECT_NEAR((last.turn * QVector3D(0, 0, 1)).z(), 1, 0.0001);
        // Beyond its last frame a clip holds its final pose, which other tests rely on when they
        // ask for frame 60.
        EXPECT_EQ(clip.poseAt(60).centre, last.centre);
    }
}

TEST(RollClipTest, AnyThreeDiceComeToLieApartAndInOrder)
{
    const auto rest = [](int die, int number) { return RollClip(die, number).poseAt(60).centre; };
    for (const auto &[left, right] : {std::pair{0, 1}, {1, 2}, {0, 2}}) {
        for (int mix = 0; mix < 25; ++mix) {
            // Takes the 25 pairings of two dice's variants. The distance along x keeps the dice in
            // order from left to right, and the whole distance keeps them from overlapping.
            const QVector3D apart = rest(right, mix / 5) - rest(left, mix % 5);
            EXPECT_GT(apart.x(), RollClip::halfEdge);
            EXPECT_GT(apart.length(), 2.6 * RollClip::halfEdge);
        }
    }
}

/// The form alone on the felt.
class DiceBoxFormTest : public ScriptedClient
{
protected:
    DiceBoxFormTest()
    {
        create();
        Stage &stage = context().stage;
        QQmlComponent component(&stage.engine());
        component.setData(R"(
            import Marivend.Kit
            import Marivend.Room
            Art {
                property alias box: form.box
                width: 640; height: 960; name: "backdrop/felt"
                DiceBoxForm { id: form; x: 13; y: 94; width: 221; height: 202 }
            })",
                          {});
        // The box and the parent are set as initial properties, so the form is bound to this box
        // and placed in the scene from the start.
        m_felt.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(
            {{u"box"_s, QVariant::fromValue(&box)},
             {u"parent"_s, QVariant::fromValue(&stage.layer(Stage::Layer::PopUps))}})));
        stage.window().show();
    }

    QList<int> faces(const QString &holder)
    {
        QList<int> shown;
        for (const QQuickItem *die : screen().findAll(holder + "/die"))
            shown.append(die->property("face").toInt());
        return shown;
    }

    void resize(QSizeF size) { screen().find("DiceBox")->setSize(size); }

    // Declared before m_felt, so the form that uses it is destroyed first.
    DiceBox box{clock};

private:
    std::unique_ptr<QQuickItem> m_felt;
};

TEST_F(DiceBoxFormTest, ShowsARoundFromIdleToIdle)
{
    EXPECT_THAT(faces("restingDice"), ElementsAre(5, 6, 2));

    box.setBetTime(30);
    box.startCount(30'000);
    screen().advance(12s);
    EXPECT_EQ(screen().text("lbl_seconds"), "18");
    EXPECT_NEAR(screen().property("pointer", "rotation").toDouble(), 28, 1);
    EXPECT_THAT(faces("restingDice"), IsEmpty());

    box.TimeCountStop();
    box.setDiceArr({3, 1, 4});
    resize({610, 560});
    box.playDice();
    screen().advance(300ms);
    EXPECT_FALSE(screen().shows("cpn_gun"));
    // 3400 ms after the start two faces are announced, at 3042 and 3342 ms. The next 300 ms bring
    // the third.
    screen().advance(3100ms);
    EXPECT_FALSE(screen().shows("cup"));
    EXPECT_THAT(faces("cpn_resultBox"), ElementsAre(3, 1));
    screen().advance(300ms);
    screen().screenshot("dice-box");

    box.clear();
    EXPECT_TRUE(screen().shows("cup"));
    EXPECT_FALSE(screen().shows("cpn_gun"));
    EXPECT_THAT(faces("cpn_resultBox"), IsEmpty());
    // The last result takes the place of the faces 5, 6 and 2 that lay there at first.
    EXPECT_THAT(faces("restingDice"), ElementsAre(3, 1, 4));
}

TEST_F(DiceBoxFormTest, EachDieLiesWithItsOwnFaceOnTop)
{
    resize({610, 560});
    // The fish is red, the crab green and the coin blue.
    box.setDiceArr({1, 3, 4});
    box.playDice();
    // The dice have come to rest by now, and the first face isn't announced yet.
    screen().advance(2500ms);
    const QImage picture = screen().grab();
    const QRectF area = screen().geometry("cpn_gun");
    const double unit = screen().property("cpn_gun", "unit").toDouble();
    const double rise = box.roll()->dish().height() / box.roll()->dish().width();

    for (int die = 0; die < 3; ++die) {
        const QVector3D centre = box.roll()->pose(die).centre;
        // The dish is a circle seen at a slant, so its height over its width is the sine of the
        // viewing angle. That factor shortens distances along the table, and the matching cosine,
        // the square root, shortens heights. The top face lies two half edges above the table.
        const QPointF top(centre.x(), -centre.y() * rise - 2 * RollClip::halfEdge * std::sqrt(1 - rise * rise));
        const QRect patch = QRect(-25, -25, 50, 50).translated((area.center() + top * unit).toPoint());
        // Scaling the patch down to one pixel averages it, so the pips and shading on the face
        // don't decide the colour.
        const QColor mean =
            picture.copy(patch).scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0);
        const std::array channels{mean.red(), mean.green(), mean.blue()};
        // Red, green and blue have the same order as the dice, so the strongest channel's index
        // must be the die's own.
        EXPECT_EQ(std::ranges::max_element(channels) - channels.begin(), die);
    }
}

} // namespace

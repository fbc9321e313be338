/*
 * Checks how the kit scales, loads and draws its pictures, and how snapshots, picture files and
 * animations behave. Items come from QML through show(); the tests then read their place on the
 * screen or the pixels of a snapshot, which colours() boils down to one letter per point. Script
 * that must run inside an item goes through run(), where an error fails the test. Several tests
 * change one item step by step, so the order of their steps matters.
 */
#include "KitFixture.h"
#include "kit/graphics/AutoUtils.h"
#include "kit/graphics/BMDHelper.h"
#include "kit/graphics/BitmapDataUtil.h"
#include "kit/graphics/ImageUtil.h"
#include "kit/graphics/MovieClipUtil.h"
#include "kit/stage/Stage.h"
#include "support/ExpectedWarnings.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using BitmapDataUtil::bitmapDataToByteArray;
using BitmapDataUtil::cameraBitmapData;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class GraphicsTest : public KitFixture
{
protected:
    // Evaluates the script in the item's own QML context and scope, so that bare names such as
    // source or parent mean the properties of that item.
    static QVariant run(QQuickItem &item, const QString &script)
    {
        QQmlExpression expression(qmlContext(&item), &item, script);
        QVariant value = expression.evaluate();
        EXPECT_FALSE(expression.hasError()) << expression.error().toString().toStdString();
        return value;
    }

    /// The strongest channel at each point of the item's picture as "r", "g" or "b"; "." where nothing is drawn.
    static QString colours(QQuickItem &item, const QList<QPoint> &points)
    {
        const QImage picture = cameraBitmapData(&item);
        QString found;
        for (const QPoint point : points) {
            const QColor colour = picture.pixelColor(point);
            // Red is tried before green, and whatever is neither counts as blue, which is enough
            // for pictures in pure colours.
            found += colour.alpha() == 0 ? u'.' : colour.red() > 127 ? u'r' : colour.green() > 127 ? u'g' : u'b';
        }
        return found;
    }
};

TEST_F(GraphicsTest, PhoneViewFitsTheCanvasToEveryWindow)
{
    // Narrow windows keep the canvas 640 wide and lengthen it, up to 1136; wide ones keep it 960
    // high and widen it, up to 720. Past a limit the two scales part: 1024 x 768 gives 768 / 960 =
    // 0.8 down, but 1024 / 720 = 1.422222 across. Heights are cut to whole numbers, as 800 / 0.75
    // becomes 1066.
    const struct
    {
        QSize window;
        QSize canvas;
        qreal scaleX, scaleY;
    } cases[] = {
        {{640, 960}, {640, 960}, 1, 1},
        {{320, 480}, {640, 960}, 0.5, 0.5},
        {{640, 1136}, {640, 1136}, 1, 1},
        {{480, 800}, {640, 1066}, 0.75, 0.75},
        {{480, 768}, {640, 1024}, 0.75, 0.75},
        {{540, 960}, {640, 1136}, 0.84375, 0.845070},
        {{700, 1000}, {672, 960}, 1.041667, 1.041667},
        {{768, 1024}, {720, 960}, 1.066667, 1.066667},
        {{1024, 768}, {720, 960}, 1.422222, 0.8},
    };
    const auto view = show(R"(PhoneView { objectName: "view" })");
    for (const auto &[window, canvas, scaleX, scaleY] : cases) {
        SCOPED_TRACE(testing::Message() << window.width() << 'x' << window.height());
        screen().resize(window);
        EXPECT_EQ(view->size(), canvas);
        EXPECT_NEAR(screen().geometry("view").width() / canvas.width(), scaleX, 1e-6);
        EXPECT_NEAR(screen().geometry("view").height() / canvas.height(), scaleY, 1e-6);
    }
    // A window without a size must give the design size and not a division by zero.
    EXPECT_EQ(AutoUtils::phoneView({0, 0}).size, AutoUtils::designSize);
}

TEST_F(GraphicsTest, MCLoaderFitsItsClipAndHoldsOneSourceUntilDisposed)
{
    const auto host = show(R"(MCLoader {
        property Component first: Item { objectName: "first"; width: 100; height: 50 }
        property Component second: Item { objectName: "second" }
        width: 300; height: 300; source: first
    })");
    // The clip is 100 x 50 in a square of 300. Letterbox takes the smaller factor, 3, and leaves
    // (300 - 150) / 2 = 75 above; zoom takes the larger, 6, and hangs over by 150 on each side. An
    // unknown mode centres the clip at its own size.
    for (const auto &[mode, area] : {std::pair{"none", QRectF(0, 0, 100, 50)},
                                     {"letterbox", QRectF(0, 75, 300, 150)},
                                     {"zoom", QRectF(-150, 0, 600, 300)},
                                     {"stretch", QRectF(0, 0, 300, 300)},
                                     {"other", QRectF(100, 125, 100, 50)}}) {
        host->setProperty("scaleMode", mode);
        EXPECT_EQ(screen().geometry("first"), area) << mode;
    }

    // The steps build on one another. A second source is ignored while the first is held; reset()
    // removes the clip but lets no other in; dispose() frees the loader. Leaving the parent frees
    // it too, so the last step loads again.
    for (const auto &[script, clip] : {std::pair{"source = second", "first"},
                                       {"reset(); source = first; source = second", ""},
                                       {"dispose(); source = second", "second"},
                                       {"parent = null", ""},
                                       {"source = first", "first"}}) {
        run(*host, script);
        const auto *content = host->property("content").value<QQuickItem *>();
        EXPECT_EQ(content ? content->objectName() : "", clip) << script;
    }
}

TEST_F(GraphicsTest, APictureDrawnAheadGoesToTheFormThatShowsItAtThatSize)
{
    Stage &stage = context().stage;
    // Scales of 0.5625, and of 1.42 by 0.8, which put the pictures at fractions of a pixel.
    for (const auto &[window, width] : {std::pair{QSize(360, 800), 135}, {QSize(1024, 768), 342}}) {
        stage.window().resize(window);
        stage.drawAhead(u"login/lantern"_s, {240, 280});
        stage.drawAhead(u"login/sea"_s, {720, 124});
        const auto lantern = show(R"(Art { width: 240; height: 280; name: "login/lantern" })");
        EXPECT_EQ(lantern->implicitWidth(), width);

        ExpectedWarnings warnings;
        // Ending reports the sea, which no form took, and forgets it, so that ending a second time
        // has nothing to report.
        stage.endDrawingAhead();
        const QStringList wasted = warnings.take();
        ASSERT_EQ(wasted.size(), 1);
        EXPECT_THAT(wasted[0].toStdString(), HasSubstr("login/sea"));
        stage.endDrawingAhead();
        EXPECT_THAT(warnings.take(), IsEmpty());
    }
}

TEST_F(GraphicsTest, AutoHeightLoaderKeepsItsClipsProportions)
{
    const auto host =
        show(R"(AutoHeightLoader { width: 320; source: Item { objectName: "clip"; width: 640; height: 1000 } })");
    // The clip of 640 x 1000 at half its width is 500 high. At 333 the exact height is 333 x 1000
    // / 640 = 520.3125, which the item rounds to 520 while the function returns it unrounded.
    EXPECT_EQ(screen().geometry("clip"), QRectF(0, 0, 320, 500));
    host->setWidth(333);
    EXPECT_EQ(host->height(), 520);
    EXPECT_EQ(run(*host, "getHeightFromWidth()"), 520.3125);
    host->setParentItem(nullptr);
    EXPECT_FALSE(host->property("content").value<QQuickItem *>());
}

TEST_F(GraphicsTest, SlicedPicturesKeepTheirEdges)
{
    // The picture is 30 x 20: blue inside a red frame 5 wide. These points cross the area, and then go down it.
    const QList<QPoint> points{{3, 10}, {9, 10}, {27, 10}, {90, 10}, {97, 10}, {12, 3}, {12, 17}, {12, 30}, {12, 37}};
    // The area is 100 x 40. Unscaled, the picture ends at 30 and 20, so the points beyond are
    // empty. Tiled, x = 90 is the red left edge of the fourth copy and x = 97 is 7 into it, past
    // the frame, so blue. Stretched, the frame stays 5 wide, so 90 is blue and 97 red. With no
    // grid at all the frame stretches along: x = 9 shows what was at 2.7, still red.
    const std::pair<QByteArray, const char *> cases[] = {
        {R"(ImageScale { )", "rbr..rr.."},
        {R"(ImageScale { backGroundColor: 0x00FF00; )", "rbrggrrgg"},
        {R"(ImageScale { type: "tile"; )", "rbrrbrrbr"},
        {R"(ImageScale { type: "stretch"; )", "rbbbrrbbr"},
        {R"(ImageScale { type: "stretch"; scale9GridTop: 0; )", "........."},
        {R"(ImageScale { type: "lrStretch"; )", "rbbbrrr.."},
        {R"(ImageScale { type: "lrStretch"; scale9GridAll: 0; )", "rrbrrrr.."},
        {R"(ImageScale { type: "tbStretch"; )", "rbr..rbbr"},
        {R"(ScaleBitmapMC { scale9Grid: Qt.rect(5, 5, 20, 10); )", "rbbbrrbbr"},
    };
    for (const auto &[start, expected] : cases) {
        // Each case leaves its brace open; the common size and source are added here and close it.
        const auto item = show(start + R"(width: 100; height: 40; source: Qt.resolvedUrl("slices.svg") })");
        EXPECT_EQ(colours(*item, points), expected) << start.constData();
    }
}

TEST_F(GraphicsTest, PictureButtonFollowsThePointerAndGreysWhenDisabled)
{
    const auto button = show(R"(MyBaseButton { objectName: "button"; overState: "faces/yu"; downState: "faces/ji" })");
    EXPECT_EQ(button->size(), QSizeF(200, 200));
    EXPECT_EQ(button->property("nowState"), "faces/yu");
    screen().press("button");
    EXPECT_EQ(button->property("nowState"), "faces/ji");
    screen().release();

    // Taken while the button is enabled, because the grey is worked out from the colour it had.
    const QColor colour = cameraBitmapData(button.get()).pixelColor(100, 100);
    button->setEnabled(false);
    // A quarter of the sum, not a third, so the picture also darkens: 200, 120 and 40 become 90
    // instead of 120.
    const int grey = (colour.red() + colour.green() + colour.blue()) / 4;
    EXPECT_EQ(cameraBitmapData(button.get()).pixel(100, 100), qRgb(grey, grey, grey));
    run(*button, "removeAllChild()");
    EXPECT_EQ(colours(*button, {{100, 100}}), ".");
}

TEST_F(GraphicsTest, SnapshotsShowTheItemAloneOverTheFill)
{
    const auto item =
        show(R"(Item { x: 50; width: 10.2; height: 10; Rectangle { width: 5; height: 5; color: "red" } })");
    // Scaled by 2 and 3, the item gives 10.2 x 2 = 20.4, rounded up to 21, by 30. Pixel (8, 13) is
    // point (4, 4.3) of the item, inside the red square; (8, 17) is (4, 5.7), below it, where the
    // fill shows. The item's x of 50 must not shift the picture.
    const QImage picture = cameraBitmapData(item.get(), false, 0x0000FF, 2, 3);
    EXPECT_EQ(picture.size(), QSize(21, 30));
    EXPECT_EQ(picture.pixel(8, 13), 0xFFFF0000);
    EXPECT_EQ(picture.pixel(8, 17), 0xFF0000FF);

    // PNG loses nothing, so the pictures must be equal; JPEG does, so only the size is compared.
    // The format name counts in capitals only.
    EXPECT_EQ(QImage::fromData(bitmapDataToByteArray(picture), "PNG"), picture);
    EXPECT_EQ(QImage::fromData(bitmapDataToByteArray(picture, "JPEG", 50), "JPEG").size(), picture.size());
    EXPECT_TRUE(bitmapDataToByteArray(picture, "png").isNull());
    EXPECT_TRUE(bitmapDataToByteArray(cameraBitmapData(nullptr)).isNull());

    item->childItems().constFirst()->setOpacity(0.5);
    EXPECT_NEAR(cameraBitmapData(item.get()).pixelColor(2, 2).alpha(), 128, 2);
    // Even an item without width gives a picture of one pixel.
    item->setWidth(0);
    EXPECT_EQ(cameraBitmapData(item.get()).size(), QSize(1, 1));
}

TEST_F(GraphicsTest, ImageUtilAnswersAtOnceOrLaterButNeverBoth)
{
    ImageUtil images(http, clock);
    QList<int> widths;
    const auto note = [&](const QImage &picture) { widths.append(picture.width()); };
    // A picture that is at hand is returned directly, and the callback stays silent. An equal
    // cache key below means that the same picture data came back.
    const QImage fish = images.getBitmap(u"faces/yu"_s, note);
    EXPECT_EQ(fish.width(), 200);
    EXPECT_EQ(images.getBitmap(fish, note).cacheKey(), fish.cacheKey());

    const QByteArray file = bitmapDataToByteArray(fish);
    // These return an empty picture at first, and nothing may be noted before the event loop has
    // run.
    for (const ImageUtil::Source &source : std::initializer_list<ImageUtil::Source>{
             {}, file, "no picture"_ba, QUrl("http://host/good"), QUrl("http://host/bad")})
        EXPECT_TRUE(images.getBitmap(source, note).isNull());
    EXPECT_THAT(widths, IsEmpty());

    // The answer carries a good file, yet its outcome is an error, so it has to count as no
    // picture.
    http.answer("/bad", {HttpAnswer::Outcome::IoError, file});
    http.answer("/good", file);
    screen().settle();
    // Four answers for five sources: the file, the bytes that are no picture, the bad address and
    // the good one. The empty source gets none.
    EXPECT_THAT(widths, ElementsAre(200, 0, 0, 200));
}

TEST_F(GraphicsTest, FacePicturesAreShared)
{
    const QPixmap crab = Dice::getBitmapData(3);
    EXPECT_FALSE(crab.isNull());
    // Equal cache keys show that a face is not loaded again for each caller. Faces run from 1 to
    // 6; 0 and 7 give an empty picture.
    EXPECT_EQ(Dice::getBitmapData(3).cacheKey(), crab.cacheKey());
    EXPECT_NE(Dice::getBitmapData(4).cacheKey(), crab.cacheKey());
    EXPECT_TRUE(Dice::getBitmapData(0).isNull());
    EXPECT_TRUE(Dice::getBitmapData(7).isNull());
}

TEST_F(GraphicsTest, StopsAndPlaysAWholeTreeOfAnimations)
{
    // Animations of three kinds at two depths: on the root, in a behaviour and inside a repeated
    // child.
    const auto tree = show(R"(Item {
        NumberAnimation on x { to: 100; duration: 1000 }
        Behavior on y { NumberAnimation {} }
        Repeater { model: 1; Item { objectName: "leaf"; SequentialAnimation on y { NumberAnimation { to: 100 } } } }
    })");
    MovieClipUtil::stopAll(tree.get());
    screen().advance(2s);
    EXPECT_EQ(screen().geometry("leaf").topLeft(), QPointF(0, 0));
    MovieClipUtil::playAll(tree.get());
    screen().advance(2s);
    // The leaf's x comes from the root's animation and its y from its own, so both must have run.
    EXPECT_EQ(screen().geometry("leaf").topLeft(), QPointF(100, 100));
}

} // namespace

/*
 * Lets a test use the client's window as a person would. It finds items by object name among what
 * shows, sends them mouse and key events, and reads their texts and places. `advance` moves the
 * animations and the manual clock in the same steps. Input ends in `settle`, which runs events and
 * due tasks until the client rests, so that the result can be looked at straight away.
 */
#include "support/ScreenDriver.h"

#include <QAnimationDriver>
#include <QDeadlineTimer>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// Visits what shows, from the bottom up; `visit` says whether to go on inside.
void walk(QQuickItem &item, const std::function<bool(QQuickItem &)> &visit)
{
    QList<QQuickItem *> children = item.childItems();
    // Items of equal z are drawn in list order, which a stable sort keeps. The last match is
    // therefore the topmost, and `find` relies on that.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem *child : std::as_const(children)) {
        // A list keeps rows for reuse among its children, with no place in the model.
        const QVariant index = child->property("index");
        const bool pooled = index.isValid() && item.parentItem() && item.parentItem()->inherits("QQuickListView")
                            && item.parentItem()->property("reuseItems").toBool() &&
                            [&] {
                                // `item` is the list's content item here. A row in use is what the
                                // list returns for its index; for a pooled row with index 3 it
                                // returns another item or null.
                                QQuickItem *row = nullptr;
                                QMetaObject::invokeMethod(item.parentItem(), "itemAtIndex",
                                                          Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index.toInt()));
                                return row != child;
                            }();
        if (child->isVisible() && !pooled && visit(*child))
            walk(*child, visit);
    }
}

void polish(QQuickItem &item)
{
    // Polishing can create or remove children, as it does in a list, so they are asked for only
    // afterwards.
    item.ensurePolished();
    const QList<QQuickItem *> children = item.childItems();
    // Polishing one child may delete another, whose guarded pointer then turns null.
    for (const QPointer<QQuickItem> &child : QList<QPointer<QQuickItem>>(children.begin(), children.end())) {
        if (child && child->isVisible())
            polish(*child);
    }
}

} // namespace

// Takes the place of Qt's own animation timing, so that animations move only when `step` is
// called.
class ScreenDriver::Animations final : public QAnimationDriver
{
public:
    void step(Milliseconds duration)
    {
        m_now += duration;
        if (isRunning())
            advance();
    }

    qint64 elapsed() const override { return m_now.count(); }

private:
    // Qt counts from the moment that it starts the driver.
    void start() override
    {
        m_now = 0ms;
        QAnimationDriver::start();
    }

    Milliseconds m_now{};
};

ScreenDriver::ScreenDriver(QQuickWindow &window, ManualClock &clock)
    : m_window(window)
    , m_clock(clock)
    , m_animations(std::make_unique<Animations>())
{
    m_animations->install();
}

ScreenDriver::~ScreenDriver() = default;

void ScreenDriver::advance(Milliseconds duration)
{
    // What is already due may start animations or schedule tasks, and the first step has to take
    // them into account.
    settle();
    while (duration > 0ms) {
        // Short steps at first, for chains of animations; longer ones when much time is to pass.
        const Milliseconds longest = std::max(50ms, duration / 8);
        // With 800 ms to go the longest step is 100 ms, but a task due in 30 ms cuts it to 30, so
        // the animations have reached the same moment when the task runs. `settle` has run
        // whatever was due, so the step is never zero.
        const Milliseconds step = std::min({duration, longest, m_clock.timeToNext().value_or(longest)});
        m_animations->step(step);
        m_clock.advance(step);
        duration -= step;
        settle();
    }
}

void ScreenDriver::settle()
{
    // This counts real time, since the manual clock stands still here. Without it, a client that
    // keeps scheduling work for now would hang the test.
    const QDeadlineTimer guard(60s);
    do {
        QCoreApplication::processEvents();
        // An animation starts its driver by way of two posted events, one after the other.
        QCoreApplication::sendPostedEvents();
        // Deferred deletions must be asked for by type; the calls above may leave them pending.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(guard.hasExpired()) << "the client never came to rest";
    } while (m_clock.runDue() || (isNetworkBusy && isNetworkBusy()));
}

QList<QQuickItem *> ScreenDriver::findAll(const QString &path)
{
    polish(*m_window.contentItem());
    QList<QQuickItem *> matches{m_window.contentItem()};
    // Each name is looked for inside the matches of the one before: "InitFace/txt_un" first finds
    // what is called InitFace, then searches only there.
    for (const QString &name : path.split(u'/')) {
        for (QQuickItem *scope : std::exchange(matches, {})) {
            walk(*scope, [&](QQuickItem &item) {
                if (item.objectName() == name)
                    matches.append(&item);
                // A match is not searched inside. Otherwise the scopes of the next round could
                // overlap and list an item twice.
                return item.objectName() != name;
            });
        }
    }
    return matches;
}

QQuickItem *ScreenDriver::find(const QString &path)
{
    const QList<QQuickItem *> matches = findAll(path);
    // A missing item fails the test but does not stop it, so callers have to cope with null.
    EXPECT_FALSE(matches.isEmpty()) << path.toStdString() << " does not show";
    return matches.isEmpty() ? nullptr : matches.last();
}

QVariant ScreenDriver::property(const QString &path, const char *name)
{
    const QQuickItem *item = find(path);
    QVariant value = item ? item->property(name) : QVariant();
    EXPECT_TRUE(!item || value.isValid()) << path.toStdString() << " has no " << name;
    return value;
}

QStringList ScreenDriver::texts(const QString &path)
{
    QStringList found;
    if (QQuickItem *scope = find(path)) {
        walk(*scope, [&](QQuickItem &item) {
            const QString text = item.property("text").toString();
            if (!text.isEmpty())
                found.append(text);
            // Stopping at an item with a text keeps a control and the label inside it from
            // reporting the same words twice. The scope's own text is not read, as `walk` begins
            // with its children.
            return text.isEmpty();
        });
    }
    return found;
}

QRectF ScreenDriver::geometry(const QString &path)
{
    const QQuickItem *item = find(path);
    return item ? item->mapRectToScene(QRectF({}, item->size())) : QRectF();
}

void ScreenDriver::scrollIntoView(QQuickItem &item)
{
    // Works from the innermost Flickable outwards, measuring afresh each time because the inner
    // scrolling has moved the item.
    for (QQuickItem *outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if (!outer->inherits("QQuickFlickable"))
            continue;
        const QRectF area = item.mapRectToItem(outer, item.boundingRect());
        // The centre is enough, as that is where `reach` points.
        if (outer->boundingRect().contains(area.center()))
            continue;
        const auto shift = [outer](const char *position, qreal from, qreal to, qreal extent) {
            // In a list 400 high, a row from 450 to 500 scrolls by 100 and one that begins at -30
            // by -30. A row that fits between the edges stays.
            const qreal by = from < 0 ? from : std::max(0.0, to - extent);
            outer->setProperty(position, outer->property(position).toReal() + by);
        };
        shift("contentX", area.left(), area.right(), outer->width());
        shift("contentY", area.top(), area.bottom(), outer->height());
    }
}

std::optional<QPointF> ScreenDriver::reach(const QString &path)
{
    QQuickItem *item = find(path);
    if (!item)
        return std::nullopt;
    scrollIntoView(*item);
    return item->mapToScene(item->boundingRect().center());
}

void ScreenDriver::tap(const QString &path)
{
    if (const auto position = reach(path))
        tapAt(*position);
}

void ScreenDriver::tapAt(QPointF position)
{
    m_pointer = position;
    QTest::mouseClick(&m_window, Qt::LeftButton, {}, position.toPoint());
    settle();
}

void ScreenDriver::doubleTap(const QString &path)
{
    if (const auto position = reach(path))
        QTest::mouseDClick(&m_window, Qt::LeftButton, {}, position->toPoint());
    settle();
}

void ScreenDriver::press(const QString &path)
{
    // If nothing is found, `find` has already failed the test and the pointer stays where it was.
    m_pointer = reach(path).value_or(m_pointer);
    QTest::mousePress(&m_window, Qt::LeftButton, {}, m_pointer.toPoint());
    settle();
}

void ScreenDriver::moveBy(QPointF distance)
{
    constexpr int steps = 10;
    constexpr int stepMilliseconds = 16;
    for (int step = 0; step < steps; ++step) {
        // A distance of 200 becomes ten moves of 20, over 160 ms by the time stamps. Fractions are
        // kept in `m_pointer` and rounded only for the event.
        m_pointer += distance / steps;
        // Only the event's time stamp moves on, which is where a Flickable takes its speed from.
        QTest::lastMouseTimestamp += stepMilliseconds;
        QTest::mouseMove(&m_window, m_pointer.toPoint());
    }
    settle();
}

void ScreenDriver::release()
{
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, m_pointer.toPoint());
    settle();
}

void ScreenDriver::drag(const QString &path, QPointF distance)
{
    press(path);
    moveBy(distance);
    release();
}

void ScreenDriver::type(const QString &path, const QString &text)
{
    tap(path);
    QQuickItem *input = m_window.activeFocusItem();
    const QQuickItem *wanted = find(path);
    // The name may belong to a control around the real input, so focus on a descendant counts as
    // well.
    ASSERT_TRUE(wanted && (input == wanted || wanted->isAncestorOf(input))) << path.toStdString() << " took no focus";

    // The old content is selected and deleted, so the new text replaces it.
    QTest::keyClick(&m_window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&m_window, Qt::Key_Backspace);
    for (const QChar character : text) {
        // An input method event can also carry characters that have no key. Sending them singly
        // lets the field react to each one, as it does to typing.
        QInputMethodEvent event;
        event.setCommitString(character);
        QCoreApplication::sendEvent(input, &event);
    }
    settle();
}

void ScreenDriver::key(Qt::Key key)
{
    QTest::keyClick(&m_window, key);
    settle();
}

void ScreenDriver::resize(QSize size)
{
    m_window.resize(size);
    settle();
}

QImage ScreenDriver::grab()
{
    settle();
    return m_window.grabWindow();
}

void ScreenDriver::screenshot(const QString &name)
{
    constexpr Milliseconds longestEntrance = 300ms;
    settle();
    // Only the animations move on. An entrance is over in the picture, while tasks on the clock
    // stay where they were.
    m_animations->step(longestEntrance);
    // Drawing is checked in every run, even when no folder is set and nothing gets saved.
    EXPECT_FALSE(grab().isNull());

    const QString folder = qEnvironmentVariable("MARIVEND_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QSize before = m_window.size();
    for (const QString &size : qEnvironmentVariable("MARIVEND_SIZES", u"640x960,360x800"_s).split(u',')) {
        // "360x800" is split at the x into width 360 and height 800, and also ends the file's
        // name.
        resize({size.section(u'x', 0, 0).toInt(), size.section(u'x', 1).toInt()});
        EXPECT_TRUE(grab().save(u"%1/%2-%3.png"_s.arg(folder, name, size)));
    }
    // The test goes on in the size it had before.
    resize(before);
}

#pragma once

#include "support/ManualClock.h"
#include "support/Printers.h"

#include <QPointF>
#include <QRectF>
#include <QVariant>

class QQuickItem;
class QQuickWindow;

/// Works the real forms as a user does: taps and keys go through the window, and only what shows can be read.
///
/// A path is object names joined by "/", each inside the one before: "Register/txt_un". Of several matches the one
/// that lies on top is taken. A path that matches nothing fails the test.
class ScreenDriver
{
public:
    ScreenDriver(QQuickWindow &window, ManualClock &clock);
    ~ScreenDriver();
    Q_DISABLE_COPY_MOVE(ScreenDriver)

    /// Moves the clock and the QML animations together.
    void advance(Milliseconds duration);
    /// Runs everything that needs no time to pass. Every verb ends with this.
    void settle();
    /// While this says true, `settle` waits for the real network.
    std::function<bool()> isNetworkBusy;

    bool shows(const QString &path) { return !findAll(path).isEmpty(); }
    /// From the bottom up.
    QList<QQuickItem *> findAll(const QString &path);
    QQuickItem *find(const QString &path);
    QVariant property(const QString &path, const char *name);
    QString text(const QString &path) { return property(path, "text").toString(); }
    /// Every text that shows inside, in the order of the form.
    QStringList texts(const QString &path);
    /// In the window's pixels.
    QRectF geometry(const QString &path);

    /// Scrolls the control into view first, as a user would.
    void tap(const QString &path);
    void tapAt(QPointF position);
    void doubleTap(const QString &path);
    void press(const QString &path);
    void moveBy(QPointF distance);
    void release();
    /// Press, move in small steps, release. The distance is in the window's pixels.
    void drag(const QString &path, QPointF distance);
    /// Taps the input and replaces its text, through the input method.
    void type(const QString &path, const QString &text);
    void key(Qt::Key key);
    void backKey() { key(Qt::Key_Back); }

    void resize(QSize size);
    QImage grab();
    /// Draws the screen once its entrance animations are over, without moving the clock. With MARIVEND_SCREENSHOTS
    /// set to a folder, saves it there as NAME-WxH.png for each size in MARIVEND_SIZES (default "640x960,360x800").
    void screenshot(const QString &name);

private:
    class Animations;

    void scrollIntoView(QQuickItem &item);
    std::optional<QPointF> reach(const QString &path);

    QQuickWindow &m_window;
    ManualClock &m_clock;
    std::unique_ptr<Animations> m_animations;
    QPointF m_pointer;
};

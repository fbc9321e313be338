#pragma once

#include "platform/Timer.h"

#include <QHash>
#include <QObject>
#include <QSizeF>

#include <array>
#include <deque>

class ArtProvider;
class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class Screen;
class SoundFactory;

/// The window and the QML engine. It builds the screens' forms, and deletes screens that have been let go.
class Stage : public QObject
{
    Q_OBJECT

public:
    /// From the bottom up. Each fills the window.
    enum class Layer { Backdrop, MainView, PopUps };

    Stage(Clock &clock, SoundFactory &sounds);
    ~Stage() override;

    QQuickWindow &window() const { return *m_window; }
    QQmlEngine &engine() const { return *m_engine; }
    QQuickItem &layer(Layer layer) const { return *m_layers[static_cast<size_t>(layer)]; }

    std::unique_ptr<QQuickItem> makeForm(Screen &screen, QQuickItem &host);
    /// Starts drawing the picture of assets/art, at the size in device pixels that an `Art` of that size in design
    /// units asks for in the window as it is now. See `ArtProvider::drawAhead`. Does nothing on a platform that gives
    /// the window another size as it shows.
    void drawAhead(const QString &name, QSizeF size);
    void endDrawingAhead();
    /// Stops the screen's clock now and deletes it in the next turn.
    void retire(std::unique_ptr<Screen> screen);
    void deleteRetired();

    /// Takes the keyboard focus from whichever input holds it.
    void clearFocus();
    void clearFocusWithin(const QQuickItem &item);

signals:
    /// The hardware back key, or Escape.
    void backKeyPressed();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    QQmlComponent &formOf(const QMetaObject *type);

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    /// The engine owns it.
    ArtProvider *m_art;
    std::array<QQuickItem *, 3> m_layers{};
    QHash<const QMetaObject *, QQmlComponent *> m_forms;
    std::deque<std::unique_ptr<Screen>> m_retired;
    Timer m_deletion;
};

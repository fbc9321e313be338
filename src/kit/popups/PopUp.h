#pragma once

#include "kit/stage/Screen.h"

#include <vector>

/// A screen on the pop-up layer, above the views and above every pop-up opened before it. Its form fills the window.
class PopUp : public Screen
{
    Q_OBJECT
    QML_ANONYMOUS

protected:
    using Screen::Screen;

    void addToLayer();
    void removeFromLayer();
    /// Tells the bus that a pop-up which covers the screen has opened or closed.
    void announceOpening();
    void announceClosing();
};

/// Holds the pop-ups while they are open.
class PopUpLayer
{
public:
    void hold(std::shared_ptr<Screen> popUp) { m_open.push_back(std::move(popUp)); }
    void release(const Screen *popUp);
    /// From the bottom up.
    const std::vector<std::shared_ptr<Screen>> &all() const { return m_open; }
    /// Lets go of all of them without closing them, at the end of the run.
    void clear() { m_open.clear(); }

private:
    std::vector<std::shared_ptr<Screen>> m_open;
};

/// A centred, modal panel that announces nothing. Its form is a `ModalCover`.
class PopWin : public PopUp
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    void open() { addToLayer(); }
    void close() { removeFromLayer(); }

protected:
    using PopUp::PopUp;
};

/// A small pop-up that blocks nothing and places itself.
class BasePopComponent : public PopUp
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void open();
    virtual void close();

signals:
    void closed();

protected:
    using PopUp::PopUp;
};

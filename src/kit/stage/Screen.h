#pragma once

#include "core/bus/ChannelOwner.h"
#include "core/bus/CommandChannel.h"
#include "kit/Context.h"
#include "platform/Clock.h"

#include <QtQmlIntegration/qqmlintegration.h>

class QQuickItem;

/// Sets a property's member and announces it, if it changes.
template <typename Object, typename Owner, typename T>
void assign(Object *object, T &member, std::type_identity_t<T> value, void (Owner::*changed)())
{
    if (member == value)
        return;
    member = std::move(value);
    emit(object->*changed)();
}

/// Anything with a form: a main view, a view, a dialog, a panel.
///
/// The form of a class X is XForm.qml, in whichever module, and gets the screen as its property `view`. A class
/// without a form of its own takes that of its nearest base. Make screens with `Context::make`.
class Screen : public ChannelOwner, public std::enable_shared_from_this<Screen>
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    ~Screen() override;

    /// For whoever hosts the screen: shows the form on top of what `host` holds, and takes it off again.
    void addToScreen(QQuickItem &host);
    void removeFromScreen();
    bool isOnScreen() const { return m_onScreen; }

protected:
    explicit Screen(Context &context);

    /// Runs once, when the screen first comes on; its form exists by then.
    virtual void initialize() {}
    /// Runs each time that the screen has left; its channel is closed by then.
    virtual void onRemoved() {}

    /// Takes its place on the bus at the first call, and is open from then on whenever the screen is on.
    CommandChannel &commandChannel();
    /// The screen's own clock, which stops when the screen is discarded. Members that use it are held by value or
    /// by unique_ptr, not as QObject children, which would outlive it.
    Clock &clock() { return m_clock; }

    Context &context() const { return m_context; }
    Core &core() const { return m_context.core; }
    SoundFactory &sounds() const { return m_context.sounds; }
    Routes &routes() const { return m_context.routes; }
    QQuickItem *form() const { return m_form.get(); }

private:
    friend class Stage;

    Context &m_context;
    ScopedClock m_clock;
    std::unique_ptr<CommandChannel> m_channel;
    std::unique_ptr<QQuickItem> m_form;
    bool m_onScreen = false;
};

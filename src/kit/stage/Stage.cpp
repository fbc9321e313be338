#include "kit/stage/Stage.h"

#include "kit/graphics/ArtProvider.h"
#include "kit/graphics/AutoUtils.h"
#include "kit/stage/Screen.h"
#include "kit/stage/Ui.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// Qt paints in its thread pool. More threads cost more in wake-ups than they save on a screen this small, and each
/// keeps a heap of its own that grows to the largest picture it has painted.
constexpr int paintingThreads = 2;

QUrl findForm(const QMetaObject *type)
{
    const QDir modules(u":/qt/qml/Marivend"_s);
    for (; type; type = type->superClass()) {
        for (const QString &module : modules.entryList(QDir::Dirs)) {
            const QString path = modules.filePath(u"%1/%2Form.qml"_s.arg(module, QLatin1StringView(type->className())));
            if (QFile::exists(path))
                return {u"qrc"_s + path};
        }
    }
    return {};
}

/// The `keyScope` of the topmost pop-up that names one.
QQuickItem *findKeyScope(const QQuickItem &popUps)
{
    QQuickItem *scope = nullptr;
    for (const QQuickItem *form : popUps.childItems()) {
        if (auto *own = form->property("keyScope").value<QQuickItem *>(); own && form->isVisible())
            scope = own;
    }
    return scope;
}

void collectTabStops(const QQuickItem &scope, QList<QQuickItem *> &stops)
{
    for (QQuickItem *item : scope.childItems()) {
        if (item->activeFocusOnTab() && item->isVisible() && item->isEnabled())
            stops.append(item);
        collectTabStops(*item, stops);
    }
}

/// Keeps a key within the scope, which Qt's own tab chain would leave for the inputs below. True when that used it up.
bool confine(const QKeyEvent &key, const QQuickItem &scope)
{
    const QQuickItem *focused = scope.window()->activeFocusItem();
    if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab)
        return !scope.isAncestorOf(focused);

    QList<QQuickItem *> stops;
    collectTabStops(scope, stops);
    const bool backward = key.key() == Qt::Key_Backtab || key.modifiers().testFlag(Qt::ShiftModifier);
    if (backward)
        std::ranges::reverse(stops);
    if (key.type() == QEvent::KeyPress && !stops.isEmpty()) {
        stops[(stops.indexOf(focused) + 1) % stops.size()]->forceActiveFocus(backward ? Qt::BacktabFocusReason
                                                                                      : Qt::TabFocusReason);
    }
    return true;
}

} // namespace

Stage::Stage(Clock &clock, SoundFactory &sounds)
    : m_engine(std::make_unique<QQmlEngine>())
    , m_window(std::make_unique<QQuickWindow>())
    , m_art(new ArtProvider)
    , m_deletion(clock)
{
    QThreadPool::globalInstance()->setMaxThreadCount(paintingThreads);
    m_engine->addImportPath(u":/qt/qml"_s);
    m_engine->addImageProvider(u"art"_s, m_art);
    Ui::install(*m_engine, *m_window, sounds);

    m_window->setColor(Qt::black);
    m_window->installEventFilter(this);
    for (QQuickItem *&item : m_layers) {
        item = new QQuickItem(m_window->contentItem());
        const auto followWindow = [this, item] { item->setSize(m_window->size()); };
        connect(m_window.get(), &QWindow::widthChanged, item, followWindow);
        connect(m_window.get(), &QWindow::heightChanged, item, followWindow);
    }
}

Stage::~Stage()
{
    deleteRetired();
}

std::unique_ptr<QQuickItem> Stage::makeForm(Screen &screen, QQuickItem &host)
{
    QQmlComponent &component = formOf(screen.metaObject());
    const QVariantMap properties{{u"view"_s, QVariant::fromValue(&screen)}, {u"parent"_s, QVariant::fromValue(&host)}};
    std::unique_ptr<QQuickItem> form(qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
    if (!form) // The forms are compiled in, so this is a broken build or installation.
        qFatal("Cannot load the form of %s: %s", screen.metaObject()->className(), qPrintable(component.errorString()));
    if (form->objectName().isEmpty())
        form->setObjectName(screen.metaObject()->className());
    return form;
}

void Stage::drawAhead(const QString &name, QSizeF size)
{
    // A platform that shows windows full screen or maximised gives this one its size only as it shows, and the first
    // frame then asks for every picture anew at that size.
    if (const QStyleHints *hints = QGuiApplication::styleHints(); hints->showIsFullScreen() || hints->showIsMaximized())
        return;
    // The source size that CacheAbleImage.qml sets, which Qt Quick scales by the window's ratio, rounding each side,
    // before it asks. Until the window shows, its ratio is that of its screen.
    const AutoUtils::Fit fit = AutoUtils::phoneView(m_window->size());
    const QSize sourceSize(static_cast<int>(std::ceil(size.width() * fit.scaleX)),
                           static_cast<int>(std::ceil(size.height() * fit.scaleY)));
    m_art->drawAhead(name, sourceSize * m_window->effectiveDevicePixelRatio());
}

void Stage::endDrawingAhead()
{
    m_art->endDrawingAhead();
}

void Stage::retire(std::unique_ptr<Screen> screen)
{
    screen->m_clock.halt();
    m_retired.push_back(std::move(screen));
    m_deletion.start(0ms, [this] { deleteRetired(); });
}

void Stage::deleteRetired()
{
    // Deleting a screen may retire the dialogs that it kept.
    while (!m_retired.empty()) {
        const std::unique_ptr<Screen> screen = std::move(m_retired.front());
        m_retired.pop_front();
        // The form goes first, so that none of its bindings ever sees half a screen.
        screen->m_form.reset();
    }
}

void Stage::clearFocus()
{
    layer(Layer::Backdrop).forceActiveFocus();
}

void Stage::clearFocusWithin(const QQuickItem &item)
{
    const QQuickItem *focused = m_window->activeFocusItem();
    if (focused == &item || item.isAncestorOf(focused))
        clearFocus();
}

bool Stage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);

    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Back && key->key() != Qt::Key_Escape) {
        const QQuickItem *scope = findKeyScope(layer(Layer::PopUps));
        return scope && confine(*key, *scope);
    }
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
        emit backKeyPressed();
    // Accepted, or a phone would take the key as its own and leave the application.
    event->accept();
    return true;
}

QQmlComponent &Stage::formOf(const QMetaObject *type)
{
    QQmlComponent *&component = m_forms[type];
    if (!component)
        component = new QQmlComponent(m_engine.get(), findForm(type), m_engine.get());
    return *component;
}

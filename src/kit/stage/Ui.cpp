/*
 * Serves QML the window's fit, the button sound, cleaned HTML and the art of a die's face, mostly
 * by handing each request on. `install` must run before QML first uses the singleton, because
 * `create` only looks it up among the engine's children.
 */
#include "kit/stage/Ui.h"

#include "core/model/Vocabulary.h"
#include "kit/SoundFactory.h"
#include "kit/controls/Html.h"
#include "kit/graphics/AutoUtils.h"

#include <QQmlEngine>
#include <QWindow>

Ui::Ui(QQmlEngine &engine, QWindow &window, SoundFactory &sounds)
    : QObject(&engine)
    , m_window(window)
    , m_sounds(sounds)
{
    // Nothing is cached, and either side can alter the fit, so both signals make QML read the
    // properties again.
    connect(&window, &QWindow::widthChanged, this, &Ui::fitChanged);
    connect(&window, &QWindow::heightChanged, this, &Ui::fitChanged);
}

void Ui::install(QQmlEngine &engine, QWindow &window, SoundFactory &sounds)
{
    // The engine deletes it as its parent; C++ ownership keeps the JavaScript collector from
    // deleting it as well.
    QQmlEngine::setObjectOwnership(new Ui(engine, window, sounds), QQmlEngine::CppOwnership);
}

Ui *Ui::create(QQmlEngine *engine, QJSEngine * /*scriptEngine*/)
{
    return engine->findChild<Ui *>(QString(), Qt::FindDirectChildrenOnly);
}

QSizeF Ui::canvas() const
{
    return AutoUtils::phoneView(m_window.size()).size;
}

qreal Ui::scaleX() const
{
    return AutoUtils::phoneView(m_window.size()).scaleX;
}

qreal Ui::scaleY() const
{
    return AutoUtils::phoneView(m_window.size()).scaleY;
}

void Ui::playButton()
{
    m_sounds.playButton();
}

QString Ui::sanitizedHtml(const QString &html) const
{
    return Html{html}.sanitized();
}

QString Ui::faceArt(int face) const
{
    return Dice::artName(face);
}

#pragma once

#include <QObject>
#include <QSizeF>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;
class QWindow;
class SoundFactory;

/// The little that the kit's controls need of the run they are in.
class Ui : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The size in design units that `AutoUtils::phoneView` gives the window, and the scale from there to the window.
    Q_PROPERTY(QSizeF canvas READ canvas NOTIFY fitChanged)
    Q_PROPERTY(qreal scaleX READ scaleX NOTIFY fitChanged)
    Q_PROPERTY(qreal scaleY READ scaleY NOTIFY fitChanged)

public:
    static void install(QQmlEngine &engine, QWindow &window, SoundFactory &sounds);
    static Ui *create(QQmlEngine *engine, QJSEngine * /*scriptEngine*/);

    QSizeF canvas() const;
    qreal scaleX() const;
    qreal scaleY() const;

    Q_INVOKABLE void playButton();
    /// See `Html::sanitized`.
    Q_INVOKABLE QString sanitizedHtml(const QString &html) const;
    /// See `Dice::artName`.
    Q_INVOKABLE QString faceArt(int face) const;

signals:
    void fitChanged();

private:
    Ui(QQmlEngine &engine, QWindow &window, SoundFactory &sounds);

    QWindow &m_window;
    SoundFactory &m_sounds;
};

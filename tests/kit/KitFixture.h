#pragma once

#include "support/Client.h"

#include <QQuickItem>

/// The client's stage with nothing on it, sounds on, and no start-up run.
class KitFixture : public ScriptedClient
{
protected:
    KitFixture();

    /// Shows a piece of QML, which may use the kit and the files in forms/, under the pop-ups. Each object is handed to
    /// the root's property of that name.
    [[nodiscard]] std::unique_ptr<QQuickItem> show(const QByteArray &qml, const QMap<QString, QObject *> &objects = {});
    /// The name of the item that has the keyboard.
    QString focused();
};

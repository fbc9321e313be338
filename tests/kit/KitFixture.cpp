/*
 * Brings up the client's stage for the kit's tests and puts pieces of QML on it. The constructor
 * turns sounds on and makes the window active, which keyboard focus depends on; show() then hangs
 * items on the main view's layer.
 */
#include "KitFixture.h"

#include "kit/SoundFactory.h"
#include "kit/stage/Stage.h"

#include <QQmlComponent>
#include <QQuickWindow>

KitFixture::KitFixture()
{
    create();
    context().sounds.setActivate(true);
    context().stage.window().show();
    context().stage.window().requestActivate();
    screen().settle();
}

std::unique_ptr<QQuickItem> KitFixture::show(const QByteArray &qml, const QMap<QString, QObject *> &objects)
{
    // Passed as an initial property, so that the item already has its parent while it is being
    // completed.
    QVariantMap properties{{"parent", QVariant::fromValue(&context().stage.layer(Stage::Layer::MainView))}};
    for (const auto &[name, object] : objects.asKeyValueRange())
        properties.insert(name, QVariant::fromValue(object));

    QQmlComponent component(&context().stage.engine());
    // The address gives relative names, such as that of a picture, a folder to resolve against.
    component.setData("import QtQuick; import Marivend.Kit; " + qml, QUrl("qrc:/qt/qml/Marivend/KitTests/Inline.qml"));
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
    if (!item)
        throw std::runtime_error(component.errorString().toStdString());
    screen().settle();
    return item;
}

QString KitFixture::focused()
{
    const QQuickItem *item = context().stage.window().activeFocusItem();
    return item ? item->objectName() : QString();
}

// The least that a Qt Quick program with Chinese text can be: the yardstick for start-up and memory.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    const QQmlApplicationEngine engine(QStringLiteral(":/BareWindow.qml"));
    return QGuiApplication::exec();
}

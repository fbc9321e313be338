// Owns a name on the system bus and takes every call to it without ever answering, until it is killed. Says "ready"
// once the name is its own, and "asked MEMBER" for each call.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <cstdio>

namespace {

class Silence final : public QDBusVirtualObject
{
public:
    bool handleMessage(const QDBusMessage &message, const QDBusConnection & /*connection*/) override
    {
        printf("asked %s\n", qPrintable(message.member()));
        fflush(stdout);
        // Taken, and so Qt sends no answer of its own either.
        return true;
    }
    QString introspect(const QString & /*path*/) const override { return {}; }
};

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: silent-service NAME\n");
        return 2;
    }
    QDBusConnection bus = QDBusConnection::systemBus();
    Silence silence;
    if (!bus.registerVirtualObject(QStringLiteral("/"), &silence, QDBusConnection::SubPath)
        || !bus.registerService(QString::fromLocal8Bit(argv[1]))) {
        fprintf(stderr, "silent-service: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    printf("ready\n");
    fflush(stdout);
    return QCoreApplication::exec();
}

// Writes a large value to the store named by its argument, and is killed when the file reaches 4 KiB.

#include "core/store/CookieUtil.h"

#include <sys/resource.h>

#include <csignal>

int main(int argc, char *argv[])
{
    const rlimit fileSize{4096, 4096};
    if (argc != 2 || setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
        return 1;
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    CookieUtil(QString::fromLocal8Bit(argv[1])).setValue(StoreKey::userName, QString(100'000, u'x'));
    return 0;
}

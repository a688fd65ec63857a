/*
 * Puts the caller into a separate network namespace with a working loopback interface, counts open
 * sockets through /proc and polls for conditions with a time limit. The namespace change comes
 * first, since threads and sockets created afterwards belong to the new one.
 */
#include "support/PrivateNetwork.h"

#include <dirent.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

bool EnterPrivateNetwork()
{
    if (unshare(CLONE_NEWNET) != 0)
        return false;
    const int control = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (control < 0)
        return false;
    ifreq request{};
    // The zeroed request and the limit of IFNAMSIZ - 1 keep the name terminated.
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = ioctl(control, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags |= IFF_UP;
    up = up && ioctl(control, SIOCSIFFLAGS, &request) == 0;
    close(control);
    return up;
}

int OpenSocketDescriptors()
{
    DIR* directory = opendir("/proc/self/fd");
    if (directory == nullptr)
        return -1;
    int count = 0;
    while (dirent* entry = readdir(directory)) {
        char target[64];
        const std::string path = std::string("/proc/self/fd/") + entry->d_name;
        const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
        // Sockets link to text such as "socket:[123]"; the descriptor opendir holds links to a
        // directory and is not counted.
        if (length > 0 && std::strncmp(target, "socket:", 7) == 0)
            ++count;
    }
    closedir(directory);
    return count;
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        // A timeout of 0 still tests the condition, without sleeping.
        if (std::chrono::steady_clock::now() >= end)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

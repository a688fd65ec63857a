/*
 * Runs a scripted TCP server on a loopback address and gives tests ways to wait, to isolate the
 * network and to count sockets. The constructor binds and listens before it starts the one thread
 * that accepts, reads and answers for all connections in a poll loop. Test threads see its
 * progress through atomic counters and through the received text, which a mutex guards. The
 * destructor raises a flag, waits for the thread and only then closes the listening socket.
 */
#include "support/LoopbackHost.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <vector>

LoopbackHost::LoopbackHost(const std::string& hostAddress, unsigned short port, HostBehaviour hostBehaviour)
    : address(hostAddress), behaviour(std::move(hostBehaviour))
{
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    if (inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1 ||
        (ntohl(local.sin_addr.s_addr) >> 24) != 127)
        return;
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    // Lets a later test bind the same port while old connections still linger in TIME_WAIT.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(listener, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 || listen(listener, 16) != 0) {
        close(listener);
        listener = -1;
        return;
    }
    // Started last, so the thread finds listener already set.
    thread = std::thread([this] { Serve(); });
}

LoopbackHost::~LoopbackHost()
{
    stopping = true;
    // The thread still polls listener, so it has to end before the descriptor is closed.
    if (thread.joinable())
        thread.join();
    if (listener >= 0)
        close(listener);
}

std::string LoopbackHost::Received() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return received;
}

void LoopbackHost::Serve()
{
    using Clock = std::chrono::steady_clock;
    struct Connection {
        int fd;
        bool gotRequest;
        bool answered;
        Clock::time_point answerAt;
    };
    std::vector<Connection> connections;
    auto drop = [this](Connection& connection) {
        close(connection.fd);
        connection.fd = -1;
        --open;
    };

    while (!stopping) {
        std::vector<pollfd> fds{{listener, POLLIN, 0}};
        for (const Connection& connection : connections)
            fds.push_back({connection.fd, POLLIN, 0});
        // The 5 ms limit makes the loop look at stopping and at due answers even when no socket
        // stirs.
        poll(fds.data(), fds.size(), 5);

        if (fds[0].revents & POLLIN) {
            const int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                // Counted before the greeting goes out, so a client that has read the greeting is
                // already included.
                ++accepted;
                ++open;
                if (!behaviour.greeting.empty())
                    (void)send(fd, behaviour.greeting.data(), behaviour.greeting.size(), MSG_NOSIGNAL);
                connections.push_back({fd, false, false, Clock::time_point()});
            }
        }
        for (size_t i = 0; i < connections.size(); ++i) {
            Connection& connection = connections[i];
            if (!(fds[i + 1].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[512];
            const ssize_t count = recv(connection.fd, buffer, sizeof buffer, 0);
            if (count <= 0) {
                drop(connection);
                continue;
            }
            {
                std::lock_guard<std::mutex> lock(mutex);
                received.append(buffer, static_cast<size_t>(count));
            }
            if (!connection.gotRequest) {
                connection.gotRequest = true;
                // The delay runs from the first bytes, and later ones do not restart it: with 50
                // ms, bytes at 0 and 30 ms still give an answer at about 50 ms.
                connection.answerAt = Clock::now() + std::chrono::milliseconds(behaviour.answerDelayMs);
            }
        }
        for (Connection& connection : connections) {
            if (connection.fd < 0 || !connection.gotRequest || connection.answered ||
                Clock::now() < connection.answerAt)
                continue;
            // Set even when nothing is sent, so each connection is handled once; an empty answer
            // without hangUp leaves it open and silent.
            connection.answered = true;
            if (behaviour.hangUp)
                drop(connection);
            else if (!behaviour.answer.empty())
                (void)send(connection.fd, behaviour.answer.data(), behaviour.answer.size(), MSG_NOSIGNAL);
        }
        // Walks backwards so that an erase does not shift entries still to be visited.
        for (size_t i = connections.size(); i-- > 0;) {
            if (connections[i].fd < 0)
                connections.erase(connections.begin() + static_cast<long>(i));
        }
    }
    for (Connection& connection : connections)
        drop(connection);
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool EnterPrivateNetwork()
{
    if (unshare(CLONE_NEWNET) != 0)
        return false;
    // Opened after unshare, because a socket belongs to the namespace it was created in.
    const int control = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (control < 0)
        return false;
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = ioctl(control, SIOCGIFFLAGS, &request) == 0;
    // A new namespace starts with its loopback interface down; the other flags just read are kept.
    request.ifr_flags |= IFF_UP;
    up = up && ioctl(control, SIOCSIFFLAGS, &request) == 0;
    close(control);
    return up;
}

int OpenSocketDescriptors()
{
    int count = 0;
    DIR* directory = opendir("/proc/self/fd");
    if (directory == nullptr)
        return -1;
    while (dirent* entry = readdir(directory)) {
        char target[64];
        const std::string path = std::string("/proc/self/fd/") + entry->d_name;
        const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
        if (length > 0 && std::strncmp(target, "socket:", 7) == 0)
            ++count;
    }
    closedir(directory);
    return count;
}

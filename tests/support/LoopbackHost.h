#ifndef VHC_TESTS_SUPPORT_LOOPBACKHOST_H
#define VHC_TESTS_SUPPORT_LOOPBACKHOST_H

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// What one host of a scanned subnet does with a connection.
struct HostBehaviour {
    std::string greeting;      // sent as soon as the connection is accepted
    std::string answer;        // sent once, after the first bytes arrive
    int answerDelayMs = 0;     // how long after those bytes
    bool hangUp = false;       // close the connection instead of answering
};

// A host of a loopback subnet: a real TCP server of the test's own on one
// 127.0.0.x address, served by its own thread, that records what it got.
// Any address outside 127.0.0.0/8 is refused (IsListening is false).
//
//     LoopbackHost device("127.0.0.20", 23, {"", "Varnholt Dorv V1\r\n"});
//     ... scan ...
//     device.Received();            // "id\r\n"
//     device.OpenConnections();     // 0 once the scanner closed its socket
class LoopbackHost {
public:
    LoopbackHost(const std::string& address, unsigned short port, HostBehaviour behaviour);
    ~LoopbackHost();
    LoopbackHost(const LoopbackHost&) = delete;
    LoopbackHost& operator=(const LoopbackHost&) = delete;

    bool IsListening() const { return listener >= 0; }
    const std::string& Address() const { return address; }
    int Connections() const { return accepted; }
    // Accepted connections neither side has closed yet.
    int OpenConnections() const { return open; }
    // Everything received, over all connections, in arrival order.
    std::string Received() const;

private:
    void Serve();

    std::string address;
    HostBehaviour behaviour;
    int listener = -1;
    std::atomic<bool> stopping{false};
    std::atomic<int> accepted{0};
    std::atomic<int> open{0};
    mutable std::mutex mutex;
    std::string received;
    std::thread thread;
};

// Polls until the condition holds or the time is up; its last answer.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs);

// Moves the calling process into a network namespace of its own that has
// only a loopback interface, so a scan of 127.0.0.x meets only the hosts
// of this program, whatever else runs beside it.  False when the system
// refuses (no privilege); the process then stays where it was.
bool EnterPrivateNetwork();

// Socket descriptors the process holds open at this moment.
int OpenSocketDescriptors();

#endif

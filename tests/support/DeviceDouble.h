#ifndef VHC_TESTS_SUPPORT_DEVICEDOUBLE_H
#define VHC_TESTS_SUPPORT_DEVICEDOUBLE_H

#include "config/ConfigImage.h"

#include <wx/string.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A stand-in for the device: a real TCP server on a loopback address,
// served by its own thread, that answers the link's commands as the device
// does or as a test scripts it, and records everything it received.
//
//     DeviceDouble device;                       // 127.0.0.1, ephemeral port
//     device.SetGreeting(BytesOf("Hello\r\n"));
//     device.Script("get config", DeviceReply().Line("Unknown command").Answer());
//     data.ReadFromDevice(device.Host(), device.Port(), error);
//     device.CommandCount("get config");          // frames that arrived
//
// Without a script every command gets the device's own answer: "id" the
// identity line, "get config" a "Config " reply of the image the double
// holds, "set config " (with a right checksum) stores the image and
// acknowledges, "set time " (with a right checksum) acknowledges,
// "reboot" acknowledges, anything else gets "Unknown command".
// Connections are served one after the other.

using Bytes = std::vector<uint8_t>;

Bytes BytesOf(const std::string& text);

// What the double does in answer to one command, step by step.  An empty
// reply is silence.
class DeviceReply {
public:
    // Bytes exactly as given.
    DeviceReply& Send(const Bytes& raw);
    DeviceReply& Send(const std::string& raw);
    // Data with the device's escapes (DLE before CR, LF, DLE), then CR LF.
    DeviceReply& Line(const Bytes& data);
    DeviceReply& Line(const std::string& data);
    // The device's own answer to the command, as a line.
    DeviceReply& Answer();
    DeviceReply& Pause(int milliseconds);
    // Every later send goes out in pieces of this many bytes with a pause
    // between them, so the reader sees them in separate reads.
    DeviceReply& InPieces(size_t pieceSize, int pauseMilliseconds);
    // Drops the connection; steps after it are not run.
    DeviceReply& Close();

    struct Step {
        enum Kind { kSend, kLine, kAnswer, kPause, kPieces, kClose } kind;
        Bytes bytes;
        size_t size;
        int milliseconds;
    };
    const std::vector<Step>& Steps() const { return steps; }

private:
    std::vector<Step> steps;
};

class DeviceDouble {
public:
    // Listens on the given address of 127.0.0.0/8 and port (0: an
    // ephemeral one); any other address is refused (IsListening is false).
    explicit DeviceDouble(const std::string& address = "127.0.0.1", unsigned short port = 0);
    ~DeviceDouble();
    DeviceDouble(const DeviceDouble&) = delete;
    DeviceDouble& operator=(const DeviceDouble&) = delete;

    bool IsListening() const { return listener >= 0; }
    wxString Host() const;
    unsigned short Port() const { return port; }

    // Sent as it stands on every new connection, before anything is read.
    void SetGreeting(const Bytes& greeting);
    // The whole identity line (without CR LF) answered to "id".
    void SetIdentity(const std::string& line);
    // Replies to the commands that begin with word: the n-th such command
    // gets replies[n], and the last entry answers all later ones.
    void Script(const std::string& word, const std::vector<DeviceReply>& replies);
    void Script(const std::string& word, const DeviceReply& reply);

    // The image the double holds: "get config" sends it, "set config "
    // replaces it.  A fresh double holds an all-zero image with a valid
    // Ethernet block checksum.
    void SetImage(const ConfigImage& image);
    ConfigImage Image() const;

    // What arrived: the connections accepted, the raw bytes of each
    // connection, and the commands with their escapes removed and without
    // their terminators, in order of arrival.
    int Connections() const;
    std::vector<Bytes> Streams() const;
    std::vector<Bytes> Commands() const;
    size_t CommandCount(const std::string& word) const;

    // The "Config " reply line of an image (escapes not yet applied, no
    // terminator): word, bytes 0..510, the Ethernet block, big-endian CRC.
    static Bytes ConfigReply(const ConfigImage& image);

private:
    void Serve();
    void Receive(int client, const uint8_t* data, size_t count, bool& open);
    // Runs the reply to one command; false when the connection was dropped.
    bool Respond(int client, const Bytes& command);
    Bytes Answer(const Bytes& command);

    int listener;
    std::string host;
    unsigned short port;
    std::atomic<bool> stopping;

    mutable std::mutex mutex;
    Bytes greeting;
    std::string identity;
    std::map<std::string, std::vector<DeviceReply>> scripts;
    std::map<std::string, size_t> scriptUses;
    ConfigImage image;
    std::vector<Bytes> streams;
    std::vector<Bytes> commands;

    // The command being assembled on the current connection.
    Bytes pending;
    bool escapePending;

    std::thread thread;
};

#endif

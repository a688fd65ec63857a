/*
 * Plays the network device for tests on a loopback TCP port, serving one client at a time from a
 * background thread. Serve accepts and reads, Receive turns the bytes into unescaped commands, and
 * Respond plays a scripted reply or the built-in one from Answer. The test's thread sets up
 * replies and reads the records while this runs, so the mutex guards what both sides touch; the
 * half-read command belongs to the serving thread alone. Replies are sent with the mutex released,
 * so a slow script does not block the test.
 */
#include "support/DeviceDouble.h"

#include "config/ConfigProtocol.h"
#include "config/LinkFrame.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

// Also bounds how long an idle serving thread takes to notice that it should stop.
constexpr int kPollMilliseconds = 10;
// The word "set config " takes 11 bytes and the CRC 2, which leaves 535 between them.
constexpr size_t kSetConfigCommand = 548;
constexpr size_t kSetTimeCommand = 18;

// A prefix match: an empty word matches every command. The size test keeps the comparison from
// reading past a short command.
bool StartsWith(const Bytes& bytes, const std::string& word)
{
    return bytes.size() >= word.size() && std::equal(word.begin(), word.end(), bytes.begin());
}

// The device's own check of a command that carries a big-endian CRC of
// everything before it.
bool ChecksumHolds(const Bytes& command)
{
    // Needs at least two bytes or the subtraction wraps; callers compare the full command size
    // first.
    const uint16_t covered = static_cast<uint16_t>(command.size() - 2);
    return ConfigProtocol::Crc16(command.data(), covered, 0) == GetBe16(command.data() + covered);
}

// send may take only part of the data, so the rest is offered again. MSG_NOSIGNAL turns a
// connection the client has closed into a failed send instead of a signal that would end the test
// program.
bool SendAll(int fd, const uint8_t* data, size_t count)
{
    while (count > 0) {
        const ssize_t sent = ::send(fd, data, count, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        count -= static_cast<size_t>(sent);
    }
    return true;
}

Bytes EscapedLine(const Bytes& data)
{
    return FrameCommand(data.data(), static_cast<uint16_t>(data.size()));
}

}  // namespace

Bytes BytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// These bytes go out exactly as given, with no framing, so a script can send malformed data. Like
// the other builders, it appends a step and returns the reply for chaining.
DeviceReply& DeviceReply::Send(const Bytes& raw)
{
    steps.push_back({Step::kSend, raw, 0, 0});
    return *this;
}

DeviceReply& DeviceReply::Send(const std::string& raw)
{
    return Send(BytesOf(raw));
}

DeviceReply& DeviceReply::Line(const Bytes& data)
{
    steps.push_back({Step::kLine, data, 0, 0});
    return *this;
}

DeviceReply& DeviceReply::Line(const std::string& data)
{
    return Line(BytesOf(data));
}

// The text is worked out when the step is played, so it reflects the identity and image of that
// moment.
DeviceReply& DeviceReply::Answer()
{
    steps.push_back({Step::kAnswer, {}, 0, 0});
    return *this;
}

DeviceReply& DeviceReply::Pause(int milliseconds)
{
    steps.push_back({Step::kPause, {}, 0, milliseconds});
    return *this;
}

// Sends nothing itself; it changes how the later steps of this reply are sent, until another
// InPieces.
DeviceReply& DeviceReply::InPieces(size_t pieceSize, int pauseMilliseconds)
{
    steps.push_back({Step::kPieces, {}, pieceSize, pauseMilliseconds});
    return *this;
}

DeviceReply& DeviceReply::Close()
{
    steps.push_back({Step::kClose, {}, 0, 0});
    return *this;
}

// On any failure the port stays 0, the listener stays -1 and no thread is started. A requested
// port of 0 lets the system pick a free one, which is read back below.
DeviceDouble::DeviceDouble(const std::string& address, unsigned short requestedPort)
    : listener(-1),
      port(0),
      stopping(false),
      identity("Varnholt Dorv test double"),
      escapePending(false)
{
    std::memset(&image, 0, sizeof image);

    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return;
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(requestedPort);
    // Only a numeric address whose first byte is 127 is accepted, so the double cannot be reached
    // from other machines.
    if (::inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1 ||
        (ntohl(local.sin_addr.s_addr) >> 24) != 127 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return;
    }
    socklen_t size = sizeof local;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size);
    port = ntohs(local.sin_port);
    listener = fd;
    host = address;
    // Started last, since Serve uses the listener at once.
    thread = std::thread(&DeviceDouble::Serve, this);
}

DeviceDouble::~DeviceDouble()
{
    // The thread must have ended before the listener is closed, because it still polls it. A
    // scripted pause in progress delays the join.
    stopping = true;
    if (thread.joinable())
        thread.join();
    if (listener >= 0)
        ::close(listener);
}

wxString DeviceDouble::Host() const
{
    return wxString::FromAscii(host.c_str());
}

void DeviceDouble::SetGreeting(const Bytes& bytes)
{
    std::lock_guard<std::mutex> lock(mutex);
    greeting = bytes;
}

void DeviceDouble::SetIdentity(const std::string& line)
{
    std::lock_guard<std::mutex> lock(mutex);
    identity = line;
}

// Each matching command uses the next reply, and the last one repeats. Setting a word again starts
// from its first reply; an empty list gives the built-in answer.
void DeviceDouble::Script(const std::string& word, const std::vector<DeviceReply>& replies)
{
    std::lock_guard<std::mutex> lock(mutex);
    scripts[word] = replies;
    scriptUses[word] = 0;
}

void DeviceDouble::Script(const std::string& word, const DeviceReply& reply)
{
    Script(word, std::vector<DeviceReply>{reply});
}

void DeviceDouble::SetImage(const ConfigImage& newImage)
{
    std::lock_guard<std::mutex> lock(mutex);
    image = newImage;
}

ConfigImage DeviceDouble::Image() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return image;
}

// Counts every connection accepted so far, closed ones included, as each adds one stream.
int DeviceDouble::Connections() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return static_cast<int>(streams.size());
}

std::vector<Bytes> DeviceDouble::Streams() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return streams;
}

std::vector<Bytes> DeviceDouble::Commands() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return commands;
}

size_t DeviceDouble::CommandCount(const std::string& word) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return static_cast<size_t>(std::count_if(commands.begin(), commands.end(),
                                             [&](const Bytes& c) { return StartsWith(c, word); }));
}

// The CRC covers the leading word as well as the image and is stored big-endian behind them.
Bytes DeviceDouble::ConfigReply(const ConfigImage& source)
{
    Bytes reply = BytesOf("Config ");
    reply.insert(reply.end(), source.Bytes(), source.Bytes() + ConfigImage::kSize);
    const size_t covered = reply.size();
    reply.resize(covered + 2);
    SetBe16(reply.data() + covered, ConfigProtocol::Crc16(reply.data(), static_cast<uint16_t>(covered), 0));
    return reply;
}

void DeviceDouble::Serve()
{
    int client = -1;
    while (!stopping) {
        // While a client is connected the listener is not watched, so further connections wait in
        // its queue.
        pollfd watched{client >= 0 ? client : listener, POLLIN, 0};
        if (::poll(&watched, 1, kPollMilliseconds) <= 0)
            continue;
        if (client < 0) {
            client = ::accept(listener, nullptr, nullptr);
            if (client < 0)
                continue;
            Bytes hello;
            {
                std::lock_guard<std::mutex> lock(mutex);
                streams.emplace_back();
                // An unfinished command or escape from the previous connection must not leak into
                // this one.
                pending.clear();
                escapePending = false;
                hello = greeting;
            }
            if (!hello.empty())
                SendAll(client, hello.data(), hello.size());
            continue;
        }
        uint8_t buffer[4096];
        const ssize_t received = ::recv(client, buffer, sizeof buffer, 0);
        bool open = received > 0;
        if (open)
            Receive(client, buffer, static_cast<size_t>(received), open);
        if (!open) {
            ::close(client);
            client = -1;
        }
    }
    if (client >= 0)
        ::close(client);
}

void DeviceDouble::Receive(int client, const uint8_t* data, size_t count, bool& open)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        streams.back().insert(streams.back().end(), data, data + count);
    }
    for (size_t i = 0; i < count && open; ++i) {
        const uint8_t byte = data[i];
        // An escaped byte is taken literally, so a CR inside the data does not end the command.
        // The flag is a member because the pair may be split between two reads.
        if (escapePending) {
            escapePending = false;
            pending.push_back(byte);
        } else if (byte == kLinkDle) {
            escapePending = true;
        } else if (byte == kLinkCr || byte == kLinkLf) {
            // CR followed by LF ends one command; the LF then finds nothing pending and is
            // skipped.
            if (pending.empty())
                continue;
            const Bytes command = pending;
            pending.clear();
            {
                std::lock_guard<std::mutex> lock(mutex);
                // Recorded before the reply goes out, so a test that has the reply also finds the
                // command.
                commands.push_back(command);
            }
            open = Respond(client, command);
        } else {
            pending.push_back(byte);
        }
    }
}

bool DeviceDouble::Respond(int client, const Bytes& command)
{
    DeviceReply reply = DeviceReply().Answer();
    {
        std::lock_guard<std::mutex> lock(mutex);
        const std::string* best = nullptr;
        // The longest matching word wins: with "get" and "get config" both scripted, "get config"
        // takes the second.
        for (const auto& entry : scripts)
            if (StartsWith(command, entry.first) && (!best || entry.first.size() > best->size()))
                best = &entry.first;
        if (best && !scripts[*best].empty()) {
            const std::vector<DeviceReply>& replies = scripts[*best];
            size_t& uses = scriptUses[*best];
            // Copied, since Script may replace the list once the lock is gone. With two replies,
            // successive uses pick index 0, 1, 1.
            reply = replies[std::min(uses, replies.size() - 1)];
            ++uses;
        }
    }

    size_t pieceSize = 0;
    int piecePause = 0;
    auto transmit = [&](const Bytes& bytes) {
        if (pieceSize == 0)
            return SendAll(client, bytes.data(), bytes.size());
        // Ten bytes in pieces of four go out as 4, 4 and 2, with a pause before the second and
        // third.
        for (size_t at = 0; at < bytes.size(); at += pieceSize) {
            if (at > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(piecePause));
            if (!SendAll(client, bytes.data() + at, std::min(pieceSize, bytes.size() - at)))
                return false;
        }
        return true;
    };

    for (const DeviceReply::Step& step : reply.Steps()) {
        switch (step.kind) {
        case DeviceReply::Step::kSend:
            transmit(step.bytes);
            break;
        case DeviceReply::Step::kLine:
            transmit(EscapedLine(step.bytes));
            break;
        case DeviceReply::Step::kAnswer:
            // Answer takes the mutex itself, so the lock above must already be released or this
            // would deadlock.
            transmit(EscapedLine(Answer(command)));
            break;
        case DeviceReply::Step::kPause:
            std::this_thread::sleep_for(std::chrono::milliseconds(step.milliseconds));
            break;
        case DeviceReply::Step::kPieces:
            pieceSize = step.size;
            piecePause = step.milliseconds;
            break;
        case DeviceReply::Step::kClose:
            // False makes Receive drop the rest of its buffer and Serve close the socket; later
            // steps are not played.
            return false;
        }
    }
    return true;
}

Bytes DeviceDouble::Answer(const Bytes& command)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (StartsWith(command, "id"))
        return BytesOf(identity);
    if (StartsWith(command, "get config"))
        return ConfigReply(image);
    if (StartsWith(command, "set config ")) {
        // The size is tested first, which the checksum test and the copy below rely on. A refused
        // command leaves the image unchanged.
        if (command.size() != kSetConfigCommand || !ChecksumHolds(command))
            return BytesOf("Set config failed");
        // Skips the 11 bytes of "set config "; a later "get config" returns this image.
        std::memcpy(image.Bytes(), command.data() + 11, ConfigImage::kSize);
        return BytesOf("Set config OK");
    }
    if (StartsWith(command, "set time ")) {
        if (command.size() != kSetTimeCommand || !ChecksumHolds(command))
            return BytesOf("Set time failed");
        // The time is checked but not kept.
        return BytesOf("Time set OK");
    }
    if (StartsWith(command, "reboot"))
        return BytesOf("Rebooting...");
    return BytesOf("Unknown command");
}

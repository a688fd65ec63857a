/*
 * Carries each device command over its own TCP connection. The public commands build their bytes
 * and hand them to SendCommand, which connects, frames and sends them, and feeds what comes back
 * to an assembler until a line with the expected prefix is accepted. A length of 0 stands for
 * every kind of failure there, and the callers turn it into false, some with an error text. The
 * running flag keeps a second command off the same socket.
 */
#include "config/ConfigProtocol.h"

#include "config/LinkFrame.h"

#include <wx/intl.h>
#include <wx/utils.h>

#include <cstring>
#include <vector>

namespace {

constexpr long kReplyWaitSeconds = 2;
constexpr int kReadsPerAttempt = 50;
constexpr size_t kReadChunkSize = 600;
constexpr unsigned long kSettleMilliseconds = 100;

constexpr uint8_t kIdAttempts = 2;
constexpr uint8_t kCommandAttempts = 5;

// Only changes the pointer type. The callers pass the length themselves, without the closing NUL.
const uint8_t* Word(const char* text)
{
    return reinterpret_cast<const uint8_t*>(text);
}

// Clears the running flag on every way out of a command.
class RunningFlag {
public:
    explicit RunningFlag(bool& flag) : flag(flag) { flag = true; }
    ~RunningFlag() { flag = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    bool& flag;
};

wxDateTime LocalNow()
{
    return wxDateTime::Now();
}

}  // namespace

ConfigProtocol::ConfigProtocol()
    : wxSocketClient(wxSOCKET_NONE),
      commandRunning(false),
      clock(&LocalNow)
{
    wxSocketBase::Initialize();
    // In seconds; it bounds the blocking socket calls, for which the toolkit's own default is ten
    // minutes.
    SetTimeout(2);
}

ConfigProtocol::~ConfigProtocol()
{
    Close();
}

bool ConfigProtocol::IsCommandRunning() const
{
    return commandRunning;
}

// A null pointer restores the local time, so clock can be called without a check.
void ConfigProtocol::SetClock(Clock newClock)
{
    clock = newClock ? newClock : &LocalNow;
}

bool ConfigProtocol::WriteFrame(const uint8_t* frame, size_t length)
{
    // A write may take only part of the frame; the rest follows until the
    // frame is out or the socket fails.
    while (length > 0) {
        Write(frame, static_cast<wxUint32>(length));
        const wxUint32 written = LastWriteCount();
        // A write that moves nothing counts as failure, since the loop would otherwise never end.
        if (Error() || written == 0)
            return false;
        frame += written;
        length -= written;
    }
    return true;
}

uint16_t ConfigProtocol::SendCommand(const wxString& host, unsigned short port, const uint8_t* command,
                                     uint16_t length, const char* prefix, uint8_t* reply, uint16_t replySize,
                                     uint8_t attempts)
{
    // This test must come before RunningFlag is made: its destructor would otherwise clear the
    // flag of the command still in progress.
    if (commandRunning)
        return 0;
    RunningFlag running(commandRunning);

    // An address whose host did not resolve stays the wildcard address,
    // which a connect takes for this machine: that would talk to whatever
    // listens here instead of failing.  An empty host is refused before the
    // toolkit logs a warning about it.
    Close();
    wxIPV4address address;
    if (host.empty() || !address.Hostname(host) || !address.Service(port))
        return 0;

    if (!Connect(address, true)) {
        Close();
        return 0;
    }
    wxMilliSleep(kSettleMilliseconds);
    if (!IsConnected()) {
        Close();
        return 0;
    }
    // Drops whatever the device sent on connecting, so that it is not read as part of the reply.
    Discard();
    wxMilliSleep(kSettleMilliseconds);

    const std::vector<uint8_t> frame = FrameCommand(command, length);
    ReplyLineAssembler assembler(prefix, reply, replySize);
    uint8_t chunk[kReadChunkSize];
    // Attempts share one connection and send the same frame again. A silent device costs one
    // two-second wait per attempt, about ten seconds for five. The read limit ends an attempt on a
    // device that keeps sending but never gives an accepted line.
    for (unsigned attempt = 0; attempt < attempts; ++attempt) {
        if (!WriteFrame(frame.data(), frame.size())) {
            Close();
            return 0;
        }
        // Part of a line left from the previous attempt must not be joined to the new reply.
        assembler.Reset();
        for (int read = 0; read < kReadsPerAttempt; ++read) {
            if (!WaitForRead(kReplyWaitSeconds, 0))
                break;
            Read(chunk, sizeof chunk);
            // A line may arrive split over several reads, so only the bytes just read are fed and
            // the loop goes on until the assembler accepts one.
            const uint16_t accepted = assembler.Feed(chunk, LastReadCount());
            if (accepted > 0) {
                Close();
                return accepted;
            }
        }
    }
    Close();
    return 0;
}

// On failure identity keeps its old value.
bool ConfigProtocol::GetId(const wxString& host, unsigned short port, wxString& identity)
{
    uint8_t reply[kReplyBufferSize];
    const uint16_t length =
        SendCommand(host, port, Word("id"), 2, kIdentityPrefix, reply, sizeof reply, kIdAttempts);
    if (length == 0)
        return false;
    identity = IdentityFromReply(reply, length);
    return true;
}

// The image and Ethernet block are written by the decoder alone, after the whole reply line is in.
// Error (1) means the checksum of the reply failed, error (2) the CRC of the Ethernet block.
bool ConfigProtocol::GetConfig(uint8_t* imagePart1, EthernetBlock& ethernet, const wxString& host,
                               unsigned short port, wxString& error)
{
    uint8_t reply[kReplyBufferSize];
    const uint16_t length =
        SendCommand(host, port, Word("get config"), 10, "Config ", reply, sizeof reply, kCommandAttempts);
    if (length == 0) {
        error = _("No response");
        return false;
    }
    switch (DecodeConfigReply(reply, length, imagePart1, ethernet)) {
    case ConfigReplyCheck::Ok:
        return true;
    case ConfigReplyCheck::ChecksumWrong:
        error = _("Data corrupted (1)");
        return false;
    case ConfigReplyCheck::EthernetCrcWrong:
        error = _("Data corrupted (2)");
        return false;
    }
    return false;
}

// Success rests on the device's confirming line. Silence and a different answer both end as the
// same error.
bool ConfigProtocol::SetConfig(const uint8_t* imagePart1, const EthernetBlock& ethernet, const wxString& host,
                               unsigned short port, wxString& error)
{
    uint8_t command[kSetConfigLength];
    BuildSetConfigCommand(imagePart1, ethernet, command);
    uint8_t reply[kReplyBufferSize];
    if (SendCommand(host, port, command, sizeof command, "Set config OK", reply, sizeof reply,
                    kCommandAttempts) == 0) {
        error = _("No/Invalid response");
        return false;
    }
    return true;
}

bool ConfigProtocol::SetTime(const wxString& host, unsigned short port)
{
    uint8_t command[kSetTimeLength];
    // The clock is read once, before the connection opens, so repeated attempts send the same
    // time.
    BuildSetTimeCommand(clock(), command);
    uint8_t reply[kReplyBufferSize];
    return SendCommand(host, port, command, sizeof command, "Time set OK", reply, sizeof reply,
                       kCommandAttempts) > 0;
}

// True means that the device announced the reboot, not that it is running again.
bool ConfigProtocol::Reboot(const wxString& host, unsigned short port)
{
    uint8_t reply[kReplyBufferSize];
    return SendCommand(host, port, Word("reboot"), 6, "Rebooting...", reply, sizeof reply, kCommandAttempts) > 0;
}

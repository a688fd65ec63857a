#ifndef VHC_CONFIG_LINKFRAME_H
#define VHC_CONFIG_LINKFRAME_H

#include "config/ConfigImage.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// The byte work of the device command link, kept apart from the socket so
// that framing, reply assembly and the image commands can be reached
// without a connection.

constexpr uint8_t kLinkDle = 0x10;
constexpr uint8_t kLinkCr = 0x0D;
constexpr uint8_t kLinkLf = 0x0A;

// Every caller hands the link a reply buffer of this size; a reply line
// longer than it is not a reply.
constexpr uint16_t kReplyBufferSize = 1024;

// A device answers "id" with a line that begins with this text; the
// discovery probe tests its replies against the same text.
constexpr char kIdentityPrefix[] = "Varnholt Dorv";

// The command bytes with a DLE before every CR, LF and DLE, then CR LF.
std::vector<uint8_t> FrameCommand(const uint8_t* command, uint16_t length);

// Builds reply lines out of the chunks a TCP stream delivers and picks the
// first one that begins with the expected prefix.  The line and a pending
// escape carry over from one chunk to the next, every line in a chunk is
// looked at, and a line longer than the buffer is thrown away whole rather
// than written past its end.
class ReplyLineAssembler {
public:
    // The line is assembled in place in buffer (capacity bytes, terminator
    // included), so an accepted line stands at the buffer's start.
    ReplyLineAssembler(const char* prefix, uint8_t* buffer, uint16_t capacity);

    // Forgets the partial line and any pending escape (the command is about
    // to be sent again).
    void Reset();

    // Takes one chunk; returns the length of the accepted line, terminator
    // included, or 0 while none has been accepted.  Once a line has been
    // accepted further chunks are ignored until Reset.
    uint16_t Feed(const uint8_t* chunk, size_t count);

private:
    void EndLine();

    const char* prefix;
    size_t prefixLength;
    uint8_t* buffer;
    uint16_t capacity;
    uint16_t length;
    uint16_t accepted;
    bool escapePending;
    bool overlong;
};

// "set config " + image bytes 0..510 + the Ethernet block + the big-endian
// CRC of everything before it.
constexpr size_t kSetConfigLength = 548;
void BuildSetConfigCommand(const uint8_t* imagePart1, const EthernetBlock& ethernet,
                           uint8_t command[kSetConfigLength]);

// "set time " + year (little-endian), month, day, hour, minute, second of
// the given local time + the big-endian CRC of everything before it.
constexpr size_t kSetTimeLength = 18;
void BuildSetTimeCommand(const wxDateTime& when, uint8_t command[kSetTimeLength]);

enum class ConfigReplyCheck { Ok, ChecksumWrong, EthernetCrcWrong };

// Checks a "Config " reply line (length with its terminator, as the link
// hands it over) and copies the image out of it only when both checksums
// hold; on any failure the outputs are left untouched.  A line too short to
// carry its checksum fails as a wrong checksum.
ConfigReplyCheck DecodeConfigReply(const uint8_t* line, uint16_t length, uint8_t* imagePart1,
                                   EthernetBlock& ethernet);

// The identity text of an "id" reply line: the whole line in the system's
// 8-bit encoding, without blanks, tabs, CR and LF at either end.
wxString IdentityFromReply(const uint8_t* line, uint16_t length);

// Bytes a device sent, as text in the system's 8-bit encoding, or one byte
// per character where they are no valid text in it.
wxString DeviceText(const char* bytes, size_t length);

#endif

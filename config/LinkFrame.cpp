/*
 * Turns commands into escaped frames ended by CR LF, and turns the device's byte stream back into
 * lines that can be checked and read. A command is laid out with its checksum first and escaped by
 * FrameCommand afterwards. On the way back ReplyLineAssembler strips the escapes and picks a line,
 * which DecodeConfigReply or IdentityFromReply then interprets. Offsets and checksums here
 * therefore refer to the bytes without escapes.
 */
#include "config/LinkFrame.h"

#include "config/Crc16.h"

#include <wx/strconv.h>

#include <cstring>

namespace {

// Layout of a "Config " reply line after its escapes are removed.
constexpr size_t kConfigWordLength = 7;
// The word takes bytes 0..6, the image part 7..517, the Ethernet block 518..541 and the line's
// checksum 542..543, so the terminator stands at 544.
constexpr size_t kReplyEthernet = kConfigWordLength + ConfigImage::kPart1Size;  // 518
constexpr size_t kReplyChecksum = kReplyEthernet + EthernetBlock::kSize;        // 542
constexpr size_t kReplyBeforeTerminator = kReplyChecksum + 2;                  // 544

constexpr char kSetConfigWord[] = "set config ";
constexpr char kSetTimeWord[] = "set time ";

bool NeedsEscape(uint8_t byte)
{
    return byte == kLinkCr || byte == kLinkLf || byte == kLinkDle;
}

bool IsIdentityBlank(uint8_t byte)
{
    return byte == ' ' || byte == '\t' || byte == kLinkCr || byte == kLinkLf;
}

}  // namespace

// The reservation covers the worst case, every byte escaped, plus CR LF. For example 41 0D becomes
// 41 10 0D 0D 0A: the escaped CR is data, the bare one ends the line.
std::vector<uint8_t> FrameCommand(const uint8_t* command, uint16_t length)
{
    std::vector<uint8_t> frame;
    frame.reserve(2 * size_t(length) + 2);
    for (uint16_t i = 0; i < length; ++i) {
        if (NeedsEscape(command[i]))
            frame.push_back(kLinkDle);
        frame.push_back(command[i]);
    }
    frame.push_back(kLinkCr);
    frame.push_back(kLinkLf);
    return frame;
}

// Both pointers are kept, so prefix and buffer must outlive the assembler.
ReplyLineAssembler::ReplyLineAssembler(const char* prefix, uint8_t* buffer, uint16_t capacity)
    : prefix(prefix),
      prefixLength(std::strlen(prefix)),
      buffer(buffer),
      capacity(capacity),
      length(0),
      accepted(0),
      escapePending(false),
      overlong(false)
{
}

void ReplyLineAssembler::Reset()
{
    length = 0;
    accepted = 0;
    escapePending = false;
    overlong = false;
}

uint16_t ReplyLineAssembler::Feed(const uint8_t* chunk, size_t count)
{
    for (size_t i = 0; i < count && accepted == 0; ++i) {
        const uint8_t byte = chunk[i];
        // An escape holds for one byte and is spent here, even when that byte arrives in the next
        // chunk.
        const bool plain = escapePending;
        escapePending = false;
        if (!plain && byte == kLinkDle) {
            escapePending = true;
            continue;
        }
        if (length < capacity)
            buffer[length++] = byte;
        else
            overlong = true;
        // With CR LF the CR already ends the line; the LF then ends an empty one, which EndLine
        // turns down.
        if (!plain && (byte == kLinkCr || byte == kLinkLf))
            EndLine();
    }
    return accepted;
}

void ReplyLineAssembler::EndLine()
{
    // The terminator is the line's last byte; a line that did not fit has
    // lost it and everything else past the buffer, so it is no reply at all.
    const size_t content = length - 1u;
    // The length tests come before the comparison because the buffer may still hold bytes of an
    // earlier, longer line past the end of this one.
    if (!overlong && content > 0 && content >= prefixLength &&
        std::memcmp(buffer, prefix, prefixLength) == 0)
        accepted = length;
    length = 0;
    overlong = false;
}

void BuildSetConfigCommand(const uint8_t* imagePart1, const EthernetBlock& ethernet,
                           uint8_t command[kSetConfigLength])
{
    const size_t word = sizeof kSetConfigWord - 1;
    std::memcpy(command, kSetConfigWord, word);
    std::memcpy(command + word, imagePart1, ConfigImage::kPart1Size);
    std::memcpy(command + word + ConfigImage::kPart1Size, ethernet.Bytes(), EthernetBlock::kSize);
    // 11 + 511 + 24 = 546 bytes are covered, so the checksum goes to 546 and 547.
    const uint16_t covered = kSetConfigLength - 2;
    SetBe16(command + covered, Crc16(command, covered, 0));
}

void BuildSetTimeCommand(const wxDateTime& when, uint8_t command[kSetTimeLength])
{
    const size_t word = sizeof kSetTimeWord - 1;
    std::memcpy(command, kSetTimeWord, word);
    const wxDateTime::Tm tm = when.GetTm();
    SetLe16(command + word, static_cast<uint16_t>(tm.year));
    // wxDateTime counts months from 0, so January is sent as 1.
    command[word + 2] = static_cast<uint8_t>(tm.mon + 1);
    command[word + 3] = static_cast<uint8_t>(tm.mday);
    command[word + 4] = static_cast<uint8_t>(tm.hour);
    command[word + 5] = static_cast<uint8_t>(tm.min);
    command[word + 6] = static_cast<uint8_t>(tm.sec);
    const uint16_t covered = kSetTimeLength - 2;
    SetBe16(command + covered, Crc16(command, covered, 0));
}

ConfigReplyCheck DecodeConfigReply(const uint8_t* line, uint16_t length, uint8_t* imagePart1,
                                   EthernetBlock& ethernet)
{
    // At least 545 bytes are needed: 544 and one terminator. Without this test the checksum could
    // be read from bytes that are not part of the line.
    if (length < kReplyBeforeTerminator + 1)
        return ConfigReplyCheck::ChecksumWrong;
    if (Crc16(line, kReplyChecksum, 0) != GetBe16(line + kReplyChecksum))
        return ConfigReplyCheck::ChecksumWrong;
    const uint8_t* block = line + kReplyEthernet;
    // The block's own CRC is stored low byte first, unlike the line's.
    if (Crc16(block, EthernetBlock::kCrcCovered, 0) != GetLe16(block + EthernetBlock::kCrcCovered))
        return ConfigReplyCheck::EthernetCrcWrong;
    std::memcpy(imagePart1, line + kConfigWordLength, ConfigImage::kPart1Size);
    std::memcpy(ethernet.Bytes(), block, EthernetBlock::kSize);
    return ConfigReplyCheck::Ok;
}

wxString IdentityFromReply(const uint8_t* line, uint16_t length)
{
    size_t begin = 0;
    size_t end = length;
    while (begin < end && IsIdentityBlank(line[begin]))
        ++begin;
    // A line of nothing but blanks leaves begin equal to end and gives an empty text.
    while (end > begin && IsIdentityBlank(line[end - 1]))
        --end;
    return DeviceText(reinterpret_cast<const char*>(line + begin), end - begin);
}

wxString DeviceText(const char* bytes, size_t length)
{
    wxString text(bytes, wxConvLibc, length);
    // Bytes that are no valid text in the system's encoding would otherwise
    // come back as an empty text; one byte per character keeps them
    // visible instead.
    if (text.empty() && length > 0)
        text = wxString(bytes, wxConvISO8859_1, length);
    return text;
}

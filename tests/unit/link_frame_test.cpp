// Byte work of the device link: command framing, reply line assembly and
// the image and clock commands, without any socket.
#include "config/ConfigProtocol.h"
#include "config/LinkFrame.h"
#include "support/DeviceDouble.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Short name for the many byte literals below.
Bytes B(const std::string& text)
{
    return BytesOf(text);
}

// Runs one command through the framing under test. The length goes over as 16 bits, so a command
// here must stay below 65536 bytes or the cast would cut its size.
Bytes Frame(const Bytes& command)
{
    return FrameCommand(command.data(), static_cast<uint16_t>(command.size()));
}

TEST(FrameCommand, EscapesLineBytesAndEndsWithCrLf)
{
    struct Case {
        const char* what;
        Bytes command;
        Bytes wire;
    };
    // CR, LF and 0x10 each get a 0x10 in front, while the closing CR LF goes out bare so that it
    // still ends the line. In "LF between data" three bytes become seven: 10 0A, 78, 10 10, 0D 0A.
    // An empty command still yields the two closing bytes.
    const Case cases[] = {
        {"id", B("id"), {0x69, 0x64, 0x0D, 0x0A}},
        {"empty command", {}, {0x0D, 0x0A}},
        {"DLE", {0x10}, {0x10, 0x10, 0x0D, 0x0A}},
        {"CR", {0x0D}, {0x10, 0x0D, 0x0D, 0x0A}},
        {"LF between data", {0x0A, 'x', 0x10}, {0x10, 0x0A, 'x', 0x10, 0x10, 0x0D, 0x0A}},
        {"every byte escaped fills 2n + 2", {0x10, 0x0D, 0x0A}, {0x10, 0x10, 0x10, 0x0D, 0x10, 0x0A, 0x0D, 0x0A}},
        {"neighbours of the escaped bytes stay plain", {0x0B, 0x0C, 0x0E, 0x0F, 0x11, 0x00, 0xFF},
         {0x0B, 0x0C, 0x0E, 0x0F, 0x11, 0x00, 0xFF, 0x0D, 0x0A}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Frame(c.command), c.wire) << c.what;
}

// Feeds the chunks one after the other as separate reads of one attempt
// and returns the accepted line (empty when none was accepted).
Bytes Assemble(const char* prefix, const std::vector<Bytes>& chunks, size_t capacity = kReplyBufferSize)
{
    // Exactly the buffer's size on the heap, so a write past its end is
    // caught by the sanitizer build.
    std::vector<uint8_t> buffer(capacity);
    // The assembler collects the line in this buffer and Feed returns just a length, so the buffer
    // has to outlive the assembler.
    ReplyLineAssembler assembler(prefix, buffer.data(), static_cast<uint16_t>(capacity));
    uint16_t accepted = 0;
    for (const Bytes& chunk : chunks) {
        // Zero means that no matching line has ended yet; the unfinished part stays in the
        // assembler and the next chunk continues it. The first nonzero result stops the loop, so
        // later chunks are not fed.
        accepted = assembler.Feed(chunk.data(), chunk.size());
        if (accepted)
            break;
    }
    // The count includes the terminator, and the line starts at the first byte of the buffer even
    // when other lines came before it.
    return Bytes(buffer.begin(), buffer.begin() + accepted);
}

TEST(ReplyLineAssembler, FindsTheReplyLineInTheStream)
{
    struct Case {
        const char* what;
        const char* prefix;
        std::vector<Bytes> chunks;
        Bytes line;
    };
    // Expected lines are already unescaped and keep the single CR or LF that ended them, so a
    // reply closed by CR LF comes back with its CR alone. In "escaped LF and DLE are data" 12
    // bytes go in and 10 come out, because two escape bytes are dropped.
    const Case cases[] = {
        {"whole reply in one read", "Set config OK", {B("Set config OK\r\n")}, B("Set config OK\r")},
        {"split over two reads", "Set config OK", {B("Set con"), B("fig OK\r\n")}, B("Set config OK\r")},
        {"one byte per read", "OK",
         {B("O"), B("K"), B(" "), B("y"), B("\r")}, B("OK y\r")},
        {"after an empty line in the same read", "Time set OK", {B("\r\nTime set OK\r\n")}, B("Time set OK\r")},
        {"after an echo in the same read", "Rebooting...", {B("reboot\r\nRebooting...\r\n")}, B("Rebooting...\r")},
        {"after an unrelated line split over reads", "Time set OK",
         {B("Unknown comm"), B("and\r\nTime se"), B("t OK\r")}, B("Time set OK\r")},
        {"LF ends a line too", "Rebooting...", {B("Rebooting...\n")}, B("Rebooting...\n")},
        {"prefix alone is a reply", "Varnholt Dorv", {B("Varnholt Dorv\r")}, B("Varnholt Dorv\r")},
        {"first matching line wins", "OK", {B("OK 1\rOK 2\r")}, B("OK 1\r")},
        {"escaped CR is data", "Config ", {B("Config a\x10\rb\r")}, B("Config a\rb\r")},
        {"escaped LF and DLE are data", "Config ", {B("Config \x10\n\x10\x10\r")}, B("Config \n\x10\r")},
        {"escape carried into the next read", "Config ", {B("Config a\x10"), B("\rb\r")}, B("Config a\rb\r")},
        {"escaped prefix byte still matches", "OK", {B("\x10OK\r")}, B("OK\r")},
        {"shorter than the prefix", "Varnholt Dorv", {B("Varnholt\r")}, {}},
        {"prefix not at the line's start", "Rebooting...", {B(" Rebooting...\r")}, {}},
        {"terminators only", "", {B("\r\n\r\n"), B("\n")}, {}},
        {"empty prefix takes the first non-empty line", "", {B("\r\nx\r")}, B("x\r")},
        {"line never ended", "Config ", {B("Config abc")}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Assemble(c.prefix, c.chunks), c.line) << c.what;
}

TEST(ReplyLineAssembler, DiscardsLinesLongerThanTheBufferWithoutOverflow)
{
    const std::string fits = "OK" + std::string(1021, 'x') + "\r";  // 1024 with its terminator
    const std::string tooLong = "OK" + std::string(1022, 'x') + "\r";
    struct Case {
        const char* what;
        std::vector<Bytes> chunks;
        Bytes line;
    };
    // The terminator counts towards the capacity: 2 + 1021 + 1 = 1024 fits, 1025 does not. An
    // overlong line is dropped whole, across reads if need be, until its own unescaped terminator.
    // In the last case "OK\r" after 1200 bytes therefore just ends the long line, and the 600
    // bytes behind it never end.
    const Case cases[] = {
        {"exactly the buffer", {B(fits)}, B(fits)},
        {"one byte more", {B(tooLong)}, {}},
        {"one byte more, next line taken", {B(tooLong + "OK next\r")}, B("OK next\r")},
        {"flood over many reads, then a reply", {B(std::string(600, 'A')), B(std::string(600, 'A')),
                                                 B(std::string(600, 'A') + "\rOK\r")}, B("OK\r")},
        // Escapes still count inside the discarded part: the escaped CR does
        // not end the long line, so "OK 1" belongs to it.
        {"escaped CR inside the discarded part", {B(std::string(1100, 'A') + "\x10\rOK 1\rOK 2\r")}, B("OK 2\r")},
        {"flood without terminator", {B(std::string(600, 'A')), B(std::string(600, 'A')), B("OK\r" + std::string(600, 'A'))}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Assemble("OK", c.chunks), c.line) << c.what;
}

TEST(ReplyLineAssembler, ResetStartsAnEmptyLineWithoutPendingEscape)
{
    uint8_t buffer[kReplyBufferSize];
    ReplyLineAssembler assembler("Config ", buffer, sizeof buffer);
    // The trailing 0x10 leaves an escape waiting for its second byte, which is the state Reset has
    // to clear along with the eight collected bytes.
    const Bytes first = B("Config x\x10");
    EXPECT_EQ(assembler.Feed(first.data(), first.size()), 0);
    assembler.Reset();
    // Without the reset the CR would be escaped data and one long line
    // "Config x\rConfig y\r" would come back.
    const Bytes second = B("\rConfig y\r");
    // The leading CR now ends an empty line, which is skipped. Nine is "Config y" with its CR;
    // this is an ASSERT because the next check reads that many bytes from the buffer.
    ASSERT_EQ(assembler.Feed(second.data(), second.size()), 9);
    EXPECT_EQ(Bytes(buffer, buffer + 9), B("Config y\r"));

    // An accepted line stays as it is until the next reset.
    const Bytes later = B("Config zzz\r");
    // These are 11 bytes, so a returned 9 shows that the old length is reported again and the new
    // input is not taken.
    EXPECT_EQ(assembler.Feed(later.data(), later.size()), 9);
    EXPECT_EQ(Bytes(buffer, buffer + 9), B("Config y\r"));
}

TEST(BuildSetTimeCommand, SendsTheLocalFieldsWithABigEndianChecksum)
{
    struct Case {
        wxDateTime when;
        Bytes fields;
        uint8_t crcHigh, crcLow;
    };
    // The year goes out low byte first: 2026 is 0x07EA, hence EA 07. Months count from 1 on the
    // wire although wxDateTime numbers January as 0, so Dec becomes 12. The checksums are
    // literals, which keeps the expectation independent of the CRC code.
    const Case cases[] = {
        {wxDateTime(5, wxDateTime::Mar, 2026, 7, 8, 9), {0xEA, 0x07, 3, 5, 7, 8, 9}, 0xBB, 0xD4},
        {wxDateTime(31, wxDateTime::Dec, 1999, 23, 59, 58), {0xCF, 0x07, 12, 31, 23, 59, 58}, 0x40, 0xA6},
    };
    for (const Case& c : cases) {
        uint8_t command[kSetTimeLength];
        BuildSetTimeCommand(c.when, command);
        // The whole command is 9 bytes of text, 7 of fields and 2 of checksum, 18 in all. No
        // escapes or CR LF appear, since framing is a separate step.
        Bytes expected = B("set time ");
        expected.insert(expected.end(), c.fields.begin(), c.fields.end());
        expected.push_back(c.crcHigh);
        expected.push_back(c.crcLow);
        EXPECT_EQ(Bytes(command, command + kSetTimeLength), expected) << c.when.FormatISOCombined();
    }
}

TEST(BuildSetConfigCommand, CarriesTheImageAsHeldUnderOneBigEndianChecksum)
{
    const ConfigImage image = PatternImage();
    uint8_t command[kSetConfigLength];
    BuildSetConfigCommand(image.Bytes(), image.ethernet, command);

    EXPECT_EQ(Bytes(command, command + 11), B("set config "));
    // The image fills offsets 11 to 545, which is 535 bytes. These fixed offsets hold because the
    // command is not escaped yet.
    EXPECT_EQ(Bytes(command + 11, command + 546), Bytes(image.Bytes(), image.Bytes() + ConfigImage::kSize));
    // One checksum covers the text and the image together, 11 + 535 = 546 bytes, and follows them
    // with its high byte first.
    const uint16_t crc = ConfigProtocol::Crc16(command, 546, 0);
    EXPECT_EQ(command[546], crc >> 8);
    EXPECT_EQ(command[547], crc & 0xFF);
}

// A "Config " reply line as the link hands it over, terminator included.
Bytes ConfigLine(const ConfigImage& image)
{
    Bytes line = DeviceDouble::ConfigReply(image);
    line.push_back('\r');
    return line;
}

TEST(DecodeConfigReply, StoresTheImageOnlyWhenBothChecksumsHold)
{
    const ConfigImage sent = PatternImage();
    const Bytes good = ConfigLine(sent);
    // The offsets used below rest on this size: "Config " at 0 to 6, the image at 7 to 541, the
    // checksum at 542 and 543, the CR at 544.
    ASSERT_EQ(good.size(), 545u);

    Bytes dataFlipped = good;
    dataFlipped[100] ^= 0x01;
    Bytes crcSwapped = good;
    // Swapping proves something only while the two checksum bytes differ; a changed pattern image
    // must keep them unequal.
    std::swap(crcSwapped[542], crcSwapped[543]);
    ConfigImage badBlock = sent;
    // The block is damaged before the reply is built, so the outer checksum fits the damaged bytes
    // and only the inner check can refuse the line.
    badBlock.ethernet.crc[0] ^= 0xFF;
    Bytes truncatedCrc(good.begin(), good.begin() + 543);  // 543 bytes before its terminator
    truncatedCrc.push_back('\r');

    struct Case {
        const char* what;
        Bytes line;
        ConfigReplyCheck result;
    };
    const Case cases[] = {
        {"good reply", good, ConfigReplyCheck::Ok},
        {"a data byte changed", dataFlipped, ConfigReplyCheck::ChecksumWrong},
        {"checksum little-endian", crcSwapped, ConfigReplyCheck::ChecksumWrong},
        {"block's own crc wrong", ConfigLine(badBlock), ConfigReplyCheck::EthernetCrcWrong},
        {"one byte short of the checksum", truncatedCrc, ConfigReplyCheck::ChecksumWrong},
        {"prefix and terminator only", B("Config \r"), ConfigReplyCheck::ChecksumWrong},
        {"terminator only", B("\r"), ConfigReplyCheck::ChecksumWrong},
    };
    for (const Case& c : cases) {
        ConfigImage received;
        // A fill that differs from the sent image makes a partial store visible when decoding
        // fails.
        std::memset(&received, 0xA5, sizeof received);
        const ConfigImage before = received;
        // Exactly the received bytes on the heap: reading past them is caught.
        std::vector<uint8_t> line(c.line);
        const ConfigReplyCheck result =
            DecodeConfigReply(line.data(), static_cast<uint16_t>(line.size()), received.Bytes(), received.ethernet);
        EXPECT_EQ(result, c.result) << c.what;
        // Chosen by the actual result, so the image is checked against what the decoder claims to
        // have done, even if that claim is itself unexpected.
        const ConfigImage& expected = result == ConfigReplyCheck::Ok ? sent : before;
        EXPECT_EQ(0, std::memcmp(&received, &expected, sizeof received)) << c.what;
    }
}

TEST(IdentityFromReply, KeepsTheWholeLineWithoutOuterBlanks)
{
    struct Case {
        std::string line;
        wxString identity;
    };
    const Case cases[] = {
        {"Varnholt Dorv\r", "Varnholt Dorv"},
        {"Varnholt Dorv RTU-4 v2.1\r", "Varnholt Dorv RTU-4 v2.1"},
        {"Varnholt Dorv  A \t B \t \n", "Varnholt Dorv  A \t B"},
        {" \tVarnholt Dorv\r", "Varnholt Dorv"},
        {"\r", ""},
    };
    for (const Case& c : cases) {
        // The length passed on includes the CR or LF, which has to vanish with the outer blanks.
        // Blanks between words stay, double ones too, and a line holding just its terminator gives
        // an empty identity.
        const Bytes line = B(c.line);
        EXPECT_EQ(IdentityFromReply(line.data(), static_cast<uint16_t>(line.size())), c.identity) << c.line;
    }
}

TEST(IdentityFromReply, BytesOutsideTheSystemEncodingStillShow)
{
    // 0xFC followed by "n" is not valid UTF-8, so a plain conversion under a UTF-8 locale could
    // lose the whole text. The checks cover the text on both sides and leave open what the byte
    // itself turns into.
    const Bytes line = B("Varnholt Dorv M\xFCnchen\r");
    const wxString identity = IdentityFromReply(line.data(), static_cast<uint16_t>(line.size()));
    EXPECT_TRUE(identity.StartsWith("Varnholt Dorv M")) << identity;
    EXPECT_TRUE(identity.EndsWith("nchen")) << identity;
}

}  // namespace

// Texts shown for image fields, and the IP-settings texts parsed back into
// the Ethernet block.
#include "config/ConfigData.h"
#include "config/FlagPair.h"
#include "config/NumberScan.h"
#include "config/TextForms.h"
#include "support/ToolkitAsserts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Starts from zeroed bytes, so a field that a test does not fill in reads as 0 and not as whatever
// was in memory.
NodeRecord Record(uint16_t portWord)
{
    NodeRecord node;
    std::memset(node.bytes, 0, sizeof node.bytes);
    node.SetWord(NodeRecord::kPortWord, portWord);
    return node;
}

// One text read by ScanSeparatedNumbers and by sscanf with the format it
// stands for ("%ld" or "%lX" joined by the separator); the C values as
// they come, so a negative number shows as the C library stores it.
struct CScan {
    int count = 0;
    long values[6] = {};
    int cCount = 0;
    // Unsigned because "%lX" stores into an unsigned long. A scanned -1 is therefore held as the
    // largest unsigned long, and tests cast their signed values before comparing.
    unsigned long cValues[6] = {};
};

// maxCount may be at most 6, the size of the arrays. All six addresses are passed to sscanf each
// time; those without a conversion in the format are ignored, so the dotted form with four numbers
// can share the call.
CScan ScanLikeC(const char* text, char separator, int base, int maxCount)
{
    CScan scan;
    scan.count = ScanSeparatedNumbers(wxString::FromUTF8(text), separator, base, scan.values, maxCount);
    std::string format;
    // Puts the separator before each conversion but the first: three hex numbers joined by a colon
    // give "%lX:%lX:%lX". With no space in the format, white space is skipped before a number but
    // not before a separator.
    for (int i = 0; i < maxCount; ++i)
        format += std::string(i > 0 ? 1 : 0, separator) + (base == 16 ? "%lX" : "%ld");
    int read;
    if (base == 16) {
        unsigned long* c = scan.cValues;
        read = std::sscanf(text, format.c_str(), &c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
    } else {
        // "%ld" needs addresses of signed longs, so the values are read into an array of that type
        // and converted to unsigned when copied into the result.
        long c[6] = {};
        read = std::sscanf(text, format.c_str(), &c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
        std::copy(c, c + 6, scan.cValues);
    }
    scan.cCount = read < 0 ? 0 : read;  // EOF for a text of white space alone
    return scan;
}

}  // namespace

// The position in the table is the protocol code. The last entry, code 14, is the first one past
// the known names, and 255 checks the far end of the byte.
TEST(TextForms, ProtocolNames)
{
    const char* names[] = {"Unknown",     "Control",       "IO Master",      "UCE Master", "UCE Slave",
                           "S2 Master",   "S2 Slave",      "Genisys Master", "Genisys Slave",
                           "Host Master", "Host Slave",    "NTP Client",     "Analogue Master",
                           "Null",        "Unknown"};
    for (int code = 0; code <= 14; ++code)
        EXPECT_EQ(ProtocolNameText(static_cast<uint8_t>(code)), names[code]) << code;
    EXPECT_EQ(ProtocolNameText(255), "Unknown");
}

TEST(TextForms, PortNames)
{
    // fieldBytes are laid over the record from offset field on, so a row can fill one field or, as
    // with the server address and its port, several in a row.
    struct Case {
        uint16_t portWord;
        size_t field;
        std::vector<uint8_t> fieldBytes;
        const char* text;
    };
    // The top four bits of the port word choose the kind and the rest is ignored, so 0x1ABC reads
    // like 0x1000. Port numbers are stored low byte first: 0xA1, 0x0F is 0x0FA1 = 4001. A modem is
    // named by the top four bits of its flags, so bytes 0xFF, 0x5F mean mode 5. These names differ
    // in letter case from the ones in the modem page's list, and the comparison is exact.
    const Case cases[] = {
        {0x1000, NodeRecord::kListenPort, {23, 0}, "TCP Server on port 23"},
        {0x1ABC, NodeRecord::kListenPort, {23, 0}, "TCP Server on port 23"},
        {0x1000, NodeRecord::kListenPort, {0xFF, 0xFF}, "TCP Server on port 65535"},
        {0x2000, NodeRecord::kServerIp, {192, 168, 1, 10, 0xA1, 0x0F}, "TCP Client to 192.168.1.10:4001"},
        {0x3000, NodeRecord::kListenPort, {0x17, 0x00}, "UDP Server on port 23"},
        {0x4000, NodeRecord::kServerIp, {10, 0, 0, 255, 0, 0}, "UDP Client to 10.0.0.255:0"},
        {0x5000, NodeRecord::kComPort, {0, 0}, "Async serial COM1"},
        {0x5000, NodeRecord::kComPort, {3, 0}, "Async serial COM4"},
        {0x5000, NodeRecord::kComPort, {4, 0}, "Async serial unknown"},
        {0x5000, NodeRecord::kComPort, {0, 1}, "Async serial unknown"},  // the whole 16 bits count
        {0x6000, NodeRecord::kComPort, {1, 0}, "Sync serial COM2"},
        {0x6000, NodeRecord::kComPort, {9, 0}, "Sync serial unknown"},
        {0x7000, NodeRecord::kModemFlags, {0x00, 0x00}, "Modem, unknown"},
        {0x7000, NodeRecord::kModemFlags, {0x00, 0x10}, "Modem, unknown"},
        {0x7000, NodeRecord::kModemFlags, {0x00, 0x20}, "Modem, Bell202 FSK 150"},
        {0x7000, NodeRecord::kModemFlags, {0xFF, 0x5F}, "Modem, v23 FSK 1200"},
        {0x7000, NodeRecord::kModemFlags, {0x00, 0x60}, "Modem, Bell103 300 FSK lo"},
        {0x7000, NodeRecord::kModemFlags, {0x00, 0x90}, "Modem, v21 300 FSK Hi"},
        {0x7000, NodeRecord::kModemFlags, {0x00, 0xD0}, "Modem, v22 1200 DPSK Hi"},
        {0x7000, NodeRecord::kModemFlags, {0x00, 0xE0}, "Modem, unknown"},
        {0x8000, NodeRecord::kListenPort, {}, "SPI"},
        {0x0000, NodeRecord::kListenPort, {}, "Unknown"},
        {0x9000, NodeRecord::kListenPort, {}, "Unknown"},
        {0xF000, NodeRecord::kListenPort, {}, "Unknown"},
    };
    for (const Case& c : cases) {
        // A new record for each row keeps bytes of an earlier, longer field from showing up in a
        // later one.
        NodeRecord node = Record(c.portWord);
        std::copy(c.fieldBytes.begin(), c.fieldBytes.end(), node.bytes + c.field);
        EXPECT_EQ(PortNameText(node), c.text) << std::hex << c.portWord;
    }
}

// A range is shown counting from 1, from offset + 1 to offset + size, and a size of 0 is left out
// together with its comma. The sum must be made in more than a byte: offset 255 with size 255 has
// to show as 256-510.
TEST(TextForms, SlaveListsAndRanges)
{
    struct Slave {
        uint8_t id, readOffset, readSize, writeOffset, writeSize;
    };
    struct Case {
        uint8_t slaveCount;
        std::vector<Slave> slaves;
        const char* ids;
        const char* reads;
        const char* writes;
    };
    const Case cases[] = {
        {0, {{1, 0, 4, 4, 4}}, "", "", ""},
        {2, {{1, 0, 4, 0, 0}, {2, 10, 0, 0, 0}}, "1, 2", "1-4", ""},
        {2, {{7, 0, 2, 5, 1}, {255, 2, 3, 0, 1}}, "7, 255", "1-2, 3-5", "6-6, 1-1"},
        {1, {{0, 250, 10, 255, 255}}, "0", "251-260", "256-510"},
        // Entries past the count are not shown.
        {1, {{3, 0, 1, 0, 1}, {4, 0, 1, 0, 1}}, "3", "1-1", "1-1"},
    };
    for (const Case& c : cases) {
        NodeRecord node = Record(0x5000);
        node.bytes[NodeRecord::kSlaveCount] = c.slaveCount;
        // The record keeps one array per property, not one block per slave, so slave k has its id,
        // offsets and sizes at index k of five separate arrays.
        for (size_t k = 0; k < c.slaves.size(); ++k) {
            node.bytes[NodeRecord::kSlaveId + k] = c.slaves[k].id;
            node.bytes[NodeRecord::kReadOffset + k] = c.slaves[k].readOffset;
            node.bytes[NodeRecord::kReadSize + k] = c.slaves[k].readSize;
            node.bytes[NodeRecord::kWriteOffset + k] = c.slaves[k].writeOffset;
            node.bytes[NodeRecord::kWriteSize + k] = c.slaves[k].writeSize;
        }
        EXPECT_EQ(SlaveListText(node), c.ids);
        // One function serves both directions; the two offsets passed in decide whether reads or
        // writes are listed.
        EXPECT_EQ(RangesText(node, NodeRecord::kReadOffset, NodeRecord::kReadSize), c.reads);
        EXPECT_EQ(RangesText(node, NodeRecord::kWriteOffset, NodeRecord::kWriteSize), c.writes);
    }

    // A count from a file beyond ten lists ten slaves and reads no further.
    NodeRecord node = Record(0x5000);
    node.bytes[NodeRecord::kSlaveCount] = 200;
    for (int k = 0; k < 10; ++k)
        node.bytes[NodeRecord::kSlaveId + k] = static_cast<uint8_t>(k + 1);
    // The value has to differ from the ids 1 to 10, so that reading one entry too far adds a
    // visible "99" to the text.
    node.bytes[NodeRecord::kReadOffset] = 99;  // would be slave 11's id
    EXPECT_EQ(SlaveListText(node), "1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
}

// A new ConfigData must already give a full set of texts. They are the starting point here, and
// the second half then overwrites the address and port bytes directly in the image to see other
// values formatted.
TEST(TextForms, EthernetTextsOfTheDefaults)
{
    ConfigData data;
    wxString ip, mask, gateway, mac, port;
    EXPECT_TRUE(data.GetEthernetText(ip, mask, gateway, mac, port));
    EXPECT_EQ(ip, "192.168.1.1");
    EXPECT_EQ(mask, "255.255.255.0");
    EXPECT_EQ(gateway, "192.168.1.254");
    EXPECT_EQ(mac, "F0:F1:F2:F3:F4:F5");
    EXPECT_EQ(port, "6003");

    // 0x00, 0x0a and 0x01 need a leading zero, and 0x0a also has to come out in upper case.
    const uint8_t mac2[6] = {0x00, 0x0a, 0xB0, 0x01, 0xFF, 0x10};
    std::memcpy(data.image.ethernet.macAddress, mac2, 6);
    // The boot loader port is stored high byte first, unlike the ports in a node record. The bytes
    // 0xFF, 0xFE mean 65534; read the other way round they would give 65279.
    data.image.ethernet.bootLoaderPort[0] = 0xFF;
    data.image.ethernet.bootLoaderPort[1] = 0xFE;
    data.GetEthernetText(ip, mask, gateway, mac, port);
    EXPECT_EQ(mac, "00:0A:B0:01:FF:10");
    EXPECT_EQ(port, "65534");
}

// The texts are read as numbers with C rules, so leading spaces, a plus sign and trailing words
// are accepted and an empty port counts as 0. A set is refused when an address has too few
// numbers, a part does not fit a byte or the port lies outside 0 to 65535.
TEST(TextForms, EthernetFromTextsAcceptsAndRefuses)
{
    struct Case {
        const char* ip;
        const char* mask;
        const char* gateway;
        const char* mac;
        const char* port;
        bool accepted;
        // In order: four bytes each for the address, mask and gateway, six for the MAC and two for
        // the port, high byte first, so 6003 is 0x17, 0x73.
        std::vector<uint8_t> stored;  // the 20 bytes before reserved, when accepted
    };
    const std::vector<uint8_t> base = {192, 168, 1, 1, 255, 255, 255, 0, 192, 168, 1, 254, 0, 0, 0, 0, 0, 0, 0x17, 0x73};
    const Case cases[] = {
        {"192.168.1.1", "255.255.255.0", "192.168.1.254", "0:0:0:0:0:0", "6003", true, base},
        {"192.168.1.1 and more", "255.255.255.0", "192.168.1.254", "0:0:0:0:0:0", "6003", true, base},
        {" 192. 168.+1.1", "255.255.255.0", "192.168.1.254", "0:0:0:0:0:0", "6003x", true, base},
        {"10.0.0.2", "0.0.0.0", "1.2.3.4", "de:AD:0xbe:EF:1:2", "", true,
         {10, 0, 0, 2, 0, 0, 0, 0, 1, 2, 3, 4, 0xDE, 0xAD, 0xBE, 0xEF, 1, 2, 0, 0}},
        // A bare "0x" is the number 0, as the C library reads it.
        {"192.168.1.1", "255.255.255.0", "192.168.1.254", "0x:1:2:3:4:0X5", "6003", true,
         {192, 168, 1, 1, 255, 255, 255, 0, 192, 168, 1, 254, 0, 1, 2, 3, 4, 5, 0x17, 0x73}},
        {"1.1.1.1", "1.1.1.1", "1.1.1.1", "1:1:1:1:1:1", "65535", true,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0xFF, 0xFF}},
        {"256.1.1.1", "255.255.255.0", "192.168.1.254", "0:0:0:0:0:0", "6003", false, {}},
        {"-1.1.1.1", "255.255.255.0", "192.168.1.254", "0:0:0:0:0:0", "6003", false, {}},
        {"192.168.1", "255.255.255.0", "192.168.1.254", "0:0:0:0:0:0", "6003", false, {}},
        {"192.168.1 .1", "255.255.255.0", "192.168.1.254", "0:0:0:0:0:0", "6003", false, {}},
        {"", "255.255.255.0", "192.168.1.254", "0:0:0:0:0:0", "6003", false, {}},
        {"99999999999999999999.1.1.1", "255.255.255.0", "192.168.1.254", "0:0:0:0:0:0", "6003", false, {}},
        {"192.168.1.1", "255.255.255", "192.168.1.254", "0:0:0:0:0:0", "6003", false, {}},
        {"192.168.1.1", "255.255.255.0", "192.168.1.x", "0:0:0:0:0:0", "6003", false, {}},
        {"192.168.1.1", "255.255.255.0", "192.168.1.254", "G0:1:2:3:4:5", "6003", false, {}},
        {"192.168.1.1", "255.255.255.0", "192.168.1.254", "1FF:1:2:3:4:5", "6003", false, {}},
        {"192.168.1.1", "255.255.255.0", "192.168.1.254", "1:2:3:4:5", "6003", false, {}},
        {"192.168.1.1", "255.255.255.0", "192.168.1.254", "-1:2:3:4:5:6", "6003", false, {}},
        {"192.168.1.1", "255.255.255.0", "192.168.1.254", "0:0:0:0:0:0", "65536", false, {}},
        {"192.168.1.1", "255.255.255.0", "192.168.1.254", "0:0:0:0:0:0", "-1", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ip << " | " << c.mask << " | " << c.gateway << " | " << c.mac
                                        << " | " << c.port);
        ConfigData data;
        // Cleared first, so that a true value afterwards can only come from the call under test.
        data.modified = false;
        // The whole image is copied, not just the Ethernet block, so that a stray write anywhere
        // in it is noticed.
        const std::vector<uint8_t> before(data.image.Bytes(), data.image.Bytes() + ConfigImage::kSize);
        const bool accepted = data.SetEthernetFromText(c.ip, c.mask, c.gateway, c.mac, c.port);
        // This stops the test on a mismatch, because the checks below branch on the expected
        // result and would compare the wrong things.
        ASSERT_EQ(accepted, c.accepted);
        EXPECT_EQ(data.modified, c.accepted);
        const std::vector<uint8_t> after(data.image.Bytes(), data.image.Bytes() + ConfigImage::kSize);
        if (!c.accepted) {
            // A refused set must leave no partial result. In the row with port 65536 the four
            // other texts are valid, yet none of them may reach the image, so everything has to be
            // checked before the first byte is written.
            EXPECT_EQ(after, before);
            continue;
        }
        const EthernetBlock& block = data.image.ethernet;
        EXPECT_EQ(std::vector<uint8_t>(block.Bytes(), block.Bytes() + 20), c.stored);
        EXPECT_EQ(block.reserved[0], 0);
        EXPECT_EQ(block.reserved[1], 0);
        // The checksum covers 22 bytes, the 20 compared above and the two reserved ones, and is
        // stored low byte first. The reserved bytes must therefore be set before it is computed.
        EXPECT_EQ(GetLe16(block.crc), ConfigProtocol::Crc16(block.Bytes(), 22, 0));
        // Nothing outside the block moves.
        EXPECT_TRUE(std::equal(before.begin(), before.begin() + 511, after.begin()));
    }
}

// The count is how many numbers were read before the text stopped fitting. "1..2" gives 1 because
// no number follows the first dot, and "1 .2" gives 1 because a space may come before a number but
// not before a separator. In base 10 "0x5.1" gives only the 0, since x is not a dot.
TEST(NumberScan, FollowsTheCScanRules)
{
    struct Case {
        const char* text;
        int base;  // 10: the dotted "%d.%d.%d.%d", 16: the MAC's "%X:%X:%X:%X:%X:%X"
        int count;
        std::vector<long> values;
    };
    const Case cases[] = {
        {"192.168.1.", 10, 3, {192, 168, 1}},
        {"192.168.1", 10, 3, {192, 168, 1}},
        {"127.0.0.5", 10, 4, {127, 0, 0, 5}},
        {"192.168", 10, 2, {192, 168}},
        {"", 10, 0, {}},
        {"a.1.2.3", 10, 0, {}},
        {"1..2", 10, 1, {1}},
        {"1 .2", 10, 1, {1}},
        {"\t-7.+8", 10, 2, {-7, 8}},
        {"\r1.\v2.\f3.\n4", 10, 4, {1, 2, 3, 4}},
        {"0x5.1", 10, 1, {0}},
        // Longer than a long holds: the C library stops at its largest value.
        {"99999999999999999999.1", 10, 2, {LONG_MAX, 1}},
        // The '0' of a 0x prefix is a digit, so the prefix alone is 0.
        {"0x:1", 16, 2, {0, 1}},
        {"0x:1:2:3:4:5", 16, 6, {0, 1, 2, 3, 4, 5}},
        {"0x", 16, 1, {0}},
        {"0x:", 16, 1, {0}},
        {"0xg", 16, 1, {0}},
        {"-0x1", 16, 1, {-1}},
        {"0xfF:Aa:9:0X0:G", 16, 4, {0xFF, 0xAA, 9, 0}},
        {" \r\v0x1f: \t2", 16, 2, {0x1F, 2}},
        {"x1", 16, 0, {}},
        {"- 1", 16, 0, {}},
        {"+-1", 16, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        // The base decides the rest of the form: dots and up to four numbers for 10, colons and up
        // to six for 16.
        const CScan scan = c.base == 10 ? ScanLikeC(c.text, '.', 10, 4) : ScanLikeC(c.text, ':', 16, 6);
        // The row itself is what the C library reads.
        ASSERT_EQ(scan.cCount, c.count);
        // Negative rows are cast the same way the scan helper stores them, so -7 matches its
        // unsigned form.
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(scan.cValues[i], static_cast<unsigned long>(c.values[static_cast<size_t>(i)])) << i;
        EXPECT_EQ(scan.count, c.count);
        // The loop is bounded by both counts, because the count check above does not stop the test
        // and a reader that returned too many numbers would otherwise run past the row's values.
        for (int i = 0; i < scan.count && i < c.count; ++i)
            EXPECT_EQ(scan.values[i], c.values[static_cast<size_t>(i)]) << i;
    }

    long v[6] = {};
    EXPECT_EQ(ScanDottedQuad("\t-7.+8", v), 2);
    EXPECT_EQ(v[0], -7);
    EXPECT_EQ(v[1], 8);

    // Text after the number is ignored and a text without a number gives 0, so a caller cannot
    // tell "port" from "0" by the result.
    EXPECT_EQ(LeadingNumber("23"), 23);
    EXPECT_EQ(LeadingNumber("  4001abc"), 4001);
    EXPECT_EQ(LeadingNumber("-12"), -12);
    EXPECT_EQ(LeadingNumber("port"), 0);
    EXPECT_EQ(LeadingNumber(""), 0);
    // The exact value is left open for a number too large for a long. It only has to stay above
    // the highest port, so that it cannot wrap round to a number that looks valid.
    EXPECT_GT(LeadingNumber("123456789012345678901234567890"), 65535);
}

// Many texts of the characters that matter to the scan rules, each read by
// the reader and by the C library.  No run of digits is long enough to
// overflow, where the two are allowed to differ.
TEST(NumberScan, ReadsLikeTheCLibraryOnRandomTexts)
{
    // Repeated characters come up more often. Digits, signs, x, white space and separators are
    // weighted so that many texts are nearly valid, while g and z end a number in either base.
    const std::string alphabet = "0000111999aAfFgGxxxXX+-+-    \t\n\v\f\r::::....z";
    // The fixed seed gives the same generator output on each run, so a failure can be repeated
    // with the same standard library. The distributions may map that output differently in another
    // library.
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 14);
    int compared = 0;
    // Counts the texts actually compared, so the ones skipped below do not reduce the 100000.
    while (compared < 100000) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        size_t run = 0, longest = 0;
        for (char ch : text) {
            // The cast is needed because isxdigit is undefined for a negative char. Hex digits are
            // counted for both bases, which is stricter than the decimal form needs.
            run = std::isxdigit(static_cast<unsigned char>(ch)) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        // Seven hex digits reach at most 0xFFFFFFF, which fits a signed 32-bit long; eight could
        // reach 0xFFFFFFFF, which does not.
        if (longest > 7)
            continue;
        ++compared;
        SCOPED_TRACE(testing::PrintToString(text));
        for (const CScan& scan : {ScanLikeC(text.c_str(), ':', 16, 6), ScanLikeC(text.c_str(), '.', 10, 4)}) {
            // Once the counts are known to be equal, one bound is right for both value arrays in
            // the loop below.
            ASSERT_EQ(scan.count, scan.cCount);
            for (int i = 0; i < scan.count; ++i)
                ASSERT_EQ(static_cast<unsigned long>(scan.values[i]), scan.cValues[i]) << i;
        }
        long leading = 0;
        // sscanf returns 0 when nothing fits and EOF when the text ends first. Both mean no
        // number, for which LeadingNumber gives 0.
        if (std::sscanf(text.c_str(), "%ld", &leading) != 1)
            leading = 0;
        ASSERT_EQ(LeadingNumber(text), leading);
    }
}

// The caller names the first bit and then the second. A value of 1 sets the first, 2 sets the
// second, and anything else clears both: 0xFFFF with 1 keeps bit 5 and drops bit 6, giving 0xFFBF.
TEST(FlagPair, EncodesThreeWaysInTwoBits)
{
    struct Case {
        uint16_t word;
        int value;
        uint16_t saved;
    };
    // Bits 5 and 6, the other bits kept.
    const Case cases[] = {
        {0x0000, 0, 0x0000}, {0x0000, 1, 0x0020}, {0x0000, 2, 0x0040}, {0xFFFF, 0, 0xFF9F},
        {0xFFFF, 1, 0xFFBF}, {0xFFFF, 2, 0xFFDF}, {0x0060, -1, 0x0000}, {0x0060, 3, 0x0000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SetFlagPair(c.word, 5, 6, c.value), c.saved) << c.value;
    EXPECT_EQ(GetFlagPair(0x0000, 5, 6), 0);
    EXPECT_EQ(GetFlagPair(0x0020, 5, 6), 1);
    EXPECT_EQ(GetFlagPair(0x0040, 5, 6), 2);
    EXPECT_EQ(GetFlagPair(0x0060, 5, 6), 1);  // both set: the first wins
    // Pairs in either bit order (the modem keeps its pair as bits 3 then 2).
    EXPECT_EQ(SetFlagPair(0, 3, 2, 2), 0x0004);
    // The order of the arguments carries the meaning: with 3 named first, bit 2 is the second of
    // the pair and reads as 2.
    EXPECT_EQ(GetFlagPair(0x0004, 3, 2), 2);
}

// A character without a UTF-8 form (beyond Unicode, or half of a UTF-16
// pair, which a Windows edit control can hold) is just one more character
// that fits no number: the numbers before it are read, and the toolkit is
// never asked to convert it.
TEST(NumberScan, CharactersWithoutAUtf8FormEndTheNumbersBeforeThem)
{
    // Has to come before the first odd character is used, so that an assertion wxWidgets raises
    // during a scan goes to this handler.
    wxSetAssertHandler(FailOnToolkitAssert);
    // 0x110000 is one past the last Unicode code point, and 0xD800 is the first of the surrogate
    // halves.
    for (const wxUniChar odd : {wxUniChar(0x110000), wxUniChar(0xD800)}) {
        SCOPED_TRACE(odd.GetValue());
        long v[4] = {};
        // The odd character is tried in three places. After the last number it changes nothing,
        // between a number and its dot it ends the scan at three, and in front of the first number
        // it leaves none.
        EXPECT_EQ(ScanDottedQuad(wxString("192.168.1.7") + odd, v), 4);
        EXPECT_EQ(v[3], 7);
        EXPECT_EQ(ScanDottedQuad(wxString("10.0.0") + odd + ".1", v), 3);
        EXPECT_EQ(ScanDottedQuad(wxString(odd) + "1.2.3.4", v), 0);
        EXPECT_EQ(LeadingNumber(wxString("6003") + odd), 6003);

        EthernetBlock block{};
        // The same holds one level up: an odd character after a complete address or MAC does not
        // make the set refused. The first address byte and the last MAC byte are then checked to
        // see that the numbers were stored.
        EXPECT_TRUE(EthernetBlockFromTexts(block, wxString("10.9.8.7") + odd, "255.0.0.0", "10.0.0.1",
                                           wxString("1:2:3:4:5:6") + odd, "6100"));
        EXPECT_EQ(block.ipAddress[0], 10);
        EXPECT_EQ(block.macAddress[5], 6);
    }
}

/*
 * Checks three steps of a network probe, each with a table of inputs run in a loop: reading the
 * leading numbers of a subnet text, telling from a reply's bytes whether a device sent it, and
 * composing a host's address text. Range checks belong to the last step, so a subnet of -1.0.300
 * passes the first and is refused there. Outputs are compared after refusals as well.
 */
#include "config/DiscoveryProbe.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

TEST(DiscoveryProbe, SubnetTextMustHoldExactlyThreeNumbers)
{
    struct Case {
        const char* text;
        bool accepted;
        std::vector<int32_t> numbers;  // all four afterwards; 7 where the scan did not reach
    };
    const Case cases[] = {
        {"192.168.1.", true, {192, 168, 1, 7}},
        {"192.168.1", true, {192, 168, 1, 7}},
        {" 10. 0.7", true, {10, 0, 7, 7}},
        {"127.0.0x", true, {127, 0, 0, 7}},
        // Not tested against a range here; the host texts refuse them.
        {"-1.0.300", true, {-1, 0, 300, 7}},
        {"99999999999.0.0", true, {INT32_MAX, 0, 0, 7}},
        {"-99999999999.0.0", true, {INT32_MIN, 0, 0, 7}},
        {"192.168", false, {192, 168, 7, 7}},
        {"192.168.1.5", false, {192, 168, 1, 5}},
        {"192.168.1.5.", false, {192, 168, 1, 5}},
        {"", false, {7, 7, 7, 7}},
        {"a.b.c", false, {7, 7, 7, 7}},
        {"1..2.3", false, {1, 7, 7, 7}},
        {"1 .2.3", false, {1, 7, 7, 7}},
    };
    for (const Case& c : cases) {
        int32_t numbers[4] = {7, 7, 7, 7};
        EXPECT_EQ(ReadSubnetText(c.text, numbers), c.accepted) << c.text;
        EXPECT_EQ(std::vector<int32_t>(numbers, numbers + 4), c.numbers) << c.text;
    }
}

TEST(DiscoveryProbe, ReplyIsADevicesWhenItBeginsWithTheIdentity)
{
    struct Case {
        const char* what;
        std::string reply;
        bool accepted;
        wxString identity;
    };
    // The identity has 13 characters, so this filler brings the reply to exactly kProbeReplyLimit
    // bytes.
    const std::string full(kProbeReplyLimit - 13, 'x');
    // The explicit length 19 keeps the bytes behind the NUL, and the literal is split after \xb5
    // because C would join the hex escape.
    const Case cases[] = {
        {"identity and version", "Varnholt Dorv V2.01\r\n", true, "Varnholt Dorv V2.01"},
        {"identity alone", "Varnholt Dorv", true, "Varnholt Dorv"},
        {"cut at the first carriage return", "Varnholt Dorv A\rB\r\n", true, "Varnholt Dorv A"},
        {"line feed does not cut", "Varnholt Dorv A\nB", true, "Varnholt Dorv A\nB"},
        {"text ends at a NUL byte", std::string("Varnholt Dorv A\0B\r\n", 19), true, "Varnholt Dorv A"},
        {"whole buffer without carriage return", "Varnholt Dorv" + full, true, "Varnholt Dorv" + full},
        {"byte outside ASCII kept", "Varnholt Dorv \xb5" "C\r\n", true, wxString::FromUTF8("Varnholt Dorv \xc2\xb5" "C")},
        {"one byte short", "Varnholt Dor", false, ""},
        {"empty", "", false, ""},
        {"other case", "varnholt dorv V1\r\n", false, ""},
        {"leading space", " Varnholt Dorv V1\r\n", false, ""},
        {"telnet prompt", "\r\nLogin incorrect\r\nlogin: ", false, ""},
    };
    for (const Case& c : cases) {
        // Exactly the bytes read, so a look past them is caught.
        const std::vector<char> bytes(c.reply.begin(), c.reply.end());
        // A refusal has to empty this string, or an earlier identity would pass for the new one.
        wxString identity = "left from before";
        EXPECT_EQ(AcceptProbeReply(bytes.data(), bytes.size(), identity), c.accepted) << c.what;
        EXPECT_EQ(identity, c.identity) << c.what;
    }
}

TEST(DiscoveryProbe, HostTextsOnlyForNumbersOfAnAddress)
{
    struct Case {
        int32_t subnet[3];
        int32_t host;
        bool valid;
        const char* text;
    };
    const Case cases[] = {
        {{127, 0, 0}, 20, true, "127.0.0.20"},
        {{0, 0, 0}, 1, true, "0.0.0.1"},
        {{255, 255, 255}, 254, true, "255.255.255.254"},
        {{127, 0, 256}, 1, false, "127.0.256.1"},
        {{-1, 0, 0}, 1, false, "-1.0.0.1"},
        {{INT32_MAX, 0, 0}, 1, false, "2147483647.0.0.1"},
    };
    for (const Case& c : cases) {
        wxString text;
        EXPECT_EQ(ScanHostText(c.subnet, c.host, text), c.valid) << c.text;
        EXPECT_EQ(text, c.text);
    }
}

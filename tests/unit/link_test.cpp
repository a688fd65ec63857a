// The device link against a real TCP device double on 127.0.0.1.
#include "config/ConfigData.h"
#include "config/LinkFrame.h"
#include "support/DeviceDouble.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

// The left part is taken by value and extended, so the caller's own bytes stay as they were.
Bytes Concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The escaped "Config " reply with its CR LF, as one block of bytes.
Bytes WireConfigReply(const ConfigImage& image)
{
    // Replies use the same escaping and CR LF as commands, so the command framing can build them.
    // Cases need this form when they send raw bytes instead of letting the double answer.
    const Bytes line = DeviceDouble::ConfigReply(image);
    return FrameCommand(line.data(), static_cast<uint16_t>(line.size()));
}

// 200 bytes that need escapes, the rest plain.
ConfigImage EscapeHeavyImage()
{
    ConfigImage image = PatternImage();
    const uint8_t escaped[] = {0x0D, 0x0A, 0x10};
    // Fills the even offsets 0 to 398, cycling through the three bytes: offset 0 gets CR, 2 gets
    // LF, 4 gets 0x10, and 398 gets LF because 199 % 3 is 1.
    for (size_t i = 0; i < 200; ++i)
        image.Bytes()[i * 2] = escaped[i % 3];
    for (size_t i = 400; i < ConfigImage::kSize; ++i)
        if (image.Bytes()[i] == 0x0D || image.Bytes()[i] == 0x0A || image.Bytes()[i] == 0x10)
            image.Bytes()[i] = 0x55;
    // Sealing has to follow the byte changes: a read refuses an image whose Ethernet block does
    // not match its own crc.
    SealEthernet(image);
    return image;
}

bool SameImage(const ConfigImage& a, const ConfigImage& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A port of 127.0.0.1 that is bound but not listening, so a connect is
// refused; it stays so while the object lives.
class RefusingPort {
public:
    RefusingPort() : fd(::socket(AF_INET, SOCK_STREAM, 0))
    {
        // Zeroed, so the port stays 0 and bind lets the system pick a free one; getsockname then
        // tells which.
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
        socklen_t size = sizeof local;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size);
        // The address holds the port in network byte order, while callers pass it on in host
        // order.
        port = ntohs(local.sin_port);
    }
    // Closing gives the port back to the system, so a test must keep the object alive until its
    // last connect.
    ~RefusingPort() { ::close(fd); }
    unsigned short Port() const { return port; }

private:
    int fd;
    unsigned short port;
};

TEST(DeviceLink, IdGoesOutAsFourBytesAndTheGreetingIsDiscarded)
{
    DeviceDouble device;
    ASSERT_TRUE(device.IsListening());
    // A greeting that itself looks like an identity: only the reply to the
    // command may be taken.
    device.SetGreeting(BytesOf("Varnholt Dorv greeting\r\n"));
    device.SetIdentity("Varnholt Dorv RTU-4 v2.1");

    ConfigData data;
    wxString identity = "old";
    ASSERT_TRUE(data.GetId(device.Host(), device.Port(), identity));
    EXPECT_EQ(identity, "Varnholt Dorv RTU-4 v2.1");
    // The double keeps one stream of raw bytes per connection. A wrong count stops the test here,
    // before the first stream is indexed.
    ASSERT_EQ(device.Streams().size(), 1u);
    EXPECT_EQ(device.Streams()[0], (Bytes{0x69, 0x64, 0x0D, 0x0A}));
}

TEST(DeviceLink, CommandBytesThatEndLinesAreEscapedOnTheWire)
{
    DeviceDouble device;
    ConfigData data;
    data.image = PatternImage();
    data.image.Bytes()[0] = 0x10;
    data.image.Bytes()[1] = 0x0D;
    data.image.Bytes()[2] = 0x0A;
    data.image.Bytes()[3] = 0x11;
    wxString error;
    ASSERT_TRUE(data.WriteToDevice(device.Host(), device.Port(), error)) << error;

    const Bytes stream = device.Streams().at(0);
    // Eleven bytes of "set config " and seven for the first four image bytes: 10, 0D and 0A take
    // two each, 11 takes one.
    const Bytes head(stream.begin(), stream.begin() + 18);
    EXPECT_EQ(head, Concat(BytesOf("set config "), {0x10, 0x10, 0x10, 0x0D, 0x10, 0x0A, 0x11}));
    EXPECT_EQ(Bytes(stream.end() - 2, stream.end()), (Bytes{0x0D, 0x0A}));
    // The device must end up with the image as it was before escaping, which shows that the added
    // bytes exist on the wire alone.
    EXPECT_TRUE(SameImage(device.Image(), data.image));
}

TEST(DeviceLink, ReadAcceptsTheReplyWhereverTheStreamPutsIt)
{
    const ConfigImage pattern = PatternImage();
    const ConfigImage heavy = EscapeHeavyImage();
    ConfigImage escapedCr = pattern;
    escapedCr.Bytes()[0] = 0x0D;  // the first data byte would end an unescaped line
    escapedCr.Bytes()[300] = 0x0D;
    // The two CRs go in first, so that the block's crc matches whatever bytes it covers.
    SealEthernet(escapedCr);

    struct Case {
        const char* what;
        ConfigImage image;
        DeviceReply reply;
    };
    // Answer lets the double build the reply from its own image, while Send puts bytes on the wire
    // as given, which is why those cases frame the reply themselves.
    const Case cases[] = {
        {"in one read", pattern, DeviceReply().Answer()},
        {"split over several reads", pattern, DeviceReply().InPieces(100, 30).Answer()},
        {"after an empty line in the same read", pattern,
         DeviceReply().Send(Concat(BytesOf("\r\n"), WireConfigReply(pattern)))},
        {"after an echo in the same read", pattern,
         DeviceReply().Send(Concat(BytesOf("get config\r\n"), WireConfigReply(pattern)))},
        {"after unrelated lines in separate reads", pattern,
         DeviceReply().Line("Unknown command").Pause(30).Line("").Pause(30).Answer()},
        {"escaped CR inside the data", escapedCr, DeviceReply().Answer()},
        {"200 bytes needing escapes", heavy, DeviceReply().Answer()},
        {"200 bytes needing escapes, split", heavy, DeviceReply().InPieces(250, 30).Answer()},
    };
    for (const Case& c : cases) {
        DeviceDouble device;
        device.SetImage(c.image);
        device.Script("get config", c.reply);
        ConfigData data;
        wxString error;
        EXPECT_TRUE(data.ReadFromDevice(device.Host(), device.Port(), error)) << c.what << ": " << error;
        EXPECT_TRUE(SameImage(data.image, c.image)) << c.what;
        EXPECT_TRUE(data.modified) << c.what;
        // A single command shows that the first attempt took the reply; without this check a
        // resend could hide a lost one.
        EXPECT_EQ(device.CommandCount("get config"), 1u) << c.what;
    }
}

TEST(DeviceLink, FailedReadLeavesImageAndModifiedAlone)
{
    const ConfigImage pattern = PatternImage();
    Bytes wrongChecksum = DeviceDouble::ConfigReply(pattern);
    // The reply has no terminator yet, so its last byte is the low byte of the checksum.
    wrongChecksum.back() ^= 0x01;
    ConfigImage badBlock = pattern;
    badBlock.ethernet.crc[1] ^= 0x40;
    const Bytes fullReply = DeviceDouble::ConfigReply(pattern);
    // Holds "Config " and 293 image bytes. It still goes out as a complete line, so it reaches the
    // checksum test and counts as corrupted, not as missing.
    const Bytes shortReply(fullReply.begin(), fullReply.begin() + 300);
    const Bytes wire = WireConfigReply(pattern);
    const Bytes halfReply(wire.begin(), wire.begin() + wire.size() / 2);

    struct Case {
        const char* what;
        ConfigImage deviceImage;
        DeviceReply reply;
        const char* error;
    };
    // The number in the message tells which check refused the data: 1 for the checksum over the
    // reply, 2 for the crc inside the Ethernet block. A line that never ends, or is too long to
    // hold, counts as no response at all, even if it begins with "Config ".
    const Case cases[] = {
        {"reply checksum wrong", pattern, DeviceReply().Line(wrongChecksum), "Data corrupted (1)"},
        {"Ethernet block's own crc wrong", badBlock, DeviceReply().Answer(), "Data corrupted (2)"},
        {"reply too short for its checksum", pattern, DeviceReply().Line(shortReply), "Data corrupted (1)"},
        {"device closes mid-reply", pattern, DeviceReply().Send(halfReply).Close(), "No response"},
        {"flood without a terminator, then close", pattern,
         DeviceReply().InPieces(700, 5).Send(std::string(6000, 'C')).Close(), "No response"},
        {"flood of a Config line longer than the buffer", pattern,
         DeviceReply().Send("Config " + std::string(3000, 'C') + "\r").Close(), "No response"},
    };
    for (const Case& c : cases) {
        DeviceDouble device;
        device.SetImage(c.deviceImage);
        device.Script("get config", c.reply);
        ConfigData data;
        const ConfigImage before = data.image;
        // The preset text shows that a failed read replaces whatever error the caller's string
        // held.
        wxString error = "old";
        EXPECT_FALSE(data.ReadFromDevice(device.Host(), device.Port(), error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_TRUE(SameImage(data.image, before)) << c.what;
        EXPECT_FALSE(data.modified) << c.what;
    }
}

TEST(DeviceLink, OverlongLineIsSkippedAndTheNextReplyTaken)
{
    const ConfigImage pattern = PatternImage();
    DeviceDouble device;
    device.SetImage(pattern);
    // The long line carries the right prefix, so cutting it to the buffer's size instead of
    // dropping it would end in a checksum error before the real answer is seen.
    device.Script("get config", DeviceReply().Send("Config " + std::string(3000, 'C') + "\r\n").Answer());
    ConfigData data;
    wxString error;
    EXPECT_TRUE(data.ReadFromDevice(device.Host(), device.Port(), error)) << error;
    EXPECT_TRUE(SameImage(data.image, pattern));
}

TEST(DeviceLink, SilentFirstAttemptIsResentOnTheSameConnection)
{
    DeviceDouble device;
    // Replies are used up in order, one per received command: the empty one stays silent, the
    // second answers the resend.
    device.Script("get config", {DeviceReply(), DeviceReply().Answer()});
    ConfigData data;
    wxString error;
    EXPECT_TRUE(data.ReadFromDevice(device.Host(), device.Port(), error)) << error;
    EXPECT_EQ(device.Connections(), 1);
    EXPECT_EQ(device.CommandCount("get config"), 2u);
}

TEST(DeviceLink, WrittenImageReadsBackByteForByte)
{
    // Carried bytes, reserved bytes and unused slots included.
    const ConfigImage pattern = EscapeHeavyImage();
    // No image is set on the double, so what it returns later can only have come from the write.
    DeviceDouble device;
    ConfigData writer;
    writer.image = pattern;
    writer.modified = false;
    wxString error;
    ASSERT_TRUE(writer.WriteToDevice(device.Host(), device.Port(), error)) << error;
    EXPECT_FALSE(writer.modified);
    EXPECT_TRUE(SameImage(device.Image(), pattern));

    // A second object reads back, so the comparison cannot be met by bytes left in the writer.
    ConfigData reader;
    ASSERT_TRUE(reader.ReadFromDevice(device.Host(), device.Port(), error)) << error;
    EXPECT_TRUE(SameImage(reader.image, pattern));
}

wxDateTime FixedClock()
{
    return wxDateTime(5, wxDateTime::Mar, 2026, 7, 8, 9);
}

TEST(DeviceLink, SetTimeSendsTheClockAndRebootIsAcknowledged)
{
    DeviceDouble device;
    ConfigData data;
    // Must come before SetTime, or the command would carry the current time and the fixed checksum
    // below could not match.
    data.SetClock(&FixedClock);
    EXPECT_TRUE(data.SetTime(device.Host(), device.Port()));
    EXPECT_TRUE(data.Reboot(device.Host(), device.Port()));
    const std::vector<Bytes> commands = device.Commands();
    ASSERT_EQ(commands.size(), 2u);
    // Commands come back without their CR LF, unlike the raw streams. BB D4 is the checksum that
    // belongs to the instant FixedClock returns.
    EXPECT_EQ(commands[0], Concat(BytesOf("set time "), {0xEA, 0x07, 3, 5, 7, 8, 9, 0xBB, 0xD4}));
    EXPECT_EQ(commands[1], BytesOf("reboot"));
}

TEST(DeviceLink, UnreachableDeviceFailsEveryCommand)
{
    RefusingPort refusing;
    DeviceDouble device;  // listens, but the empty host must not reach it
    struct Case {
        const char* what;
        wxString host;
        unsigned short port;
    };
    // The empty host is paired with a port that does listen, so the failure can be due to the host
    // alone.
    const Case cases[] = {
        {"connection refused", "127.0.0.1", refusing.Port()},
        {"empty host", "", device.Port()},
    };
    for (const Case& c : cases) {
        ConfigData data;
        wxString identity = "kept";
        wxString error;
        EXPECT_FALSE(data.GetId(c.host, c.port, identity)) << c.what;
        EXPECT_EQ(identity, "kept") << c.what;
        EXPECT_FALSE(data.ReadFromDevice(c.host, c.port, error)) << c.what;
        EXPECT_EQ(error, "No response") << c.what;
        EXPECT_FALSE(data.WriteToDevice(c.host, c.port, error)) << c.what;
        // The write has its own text, so this also shows that the message left by the failed read
        // is replaced.
        EXPECT_EQ(error, "No/Invalid response") << c.what;
        EXPECT_FALSE(data.SetTime(c.host, c.port)) << c.what;
        EXPECT_FALSE(data.Reboot(c.host, c.port)) << c.what;
        EXPECT_FALSE(data.IsConnected()) << c.what;
    }
    EXPECT_EQ(device.Connections(), 0);
}

TEST(DeviceLink, SocketServesTheNextCommandAfterADroppedOne)
{
    DeviceDouble device;
    // The first reply breaks off without a terminator and closes. The drop fails that command
    // outright: a resend would have received the second reply and succeeded.
    device.Script("id", {DeviceReply().Send("Varnh").Close(), DeviceReply().Answer()});
    ConfigData data;
    wxString identity;
    EXPECT_FALSE(data.GetId(device.Host(), device.Port(), identity));
    EXPECT_FALSE(data.IsConnected());
    // The same object is used again and must open a new connection by itself, which makes two in
    // total.
    EXPECT_TRUE(data.GetId(device.Host(), device.Port(), identity));
    EXPECT_EQ(identity, "Varnholt Dorv test double");
    EXPECT_EQ(device.Connections(), 2);
}

}  // namespace

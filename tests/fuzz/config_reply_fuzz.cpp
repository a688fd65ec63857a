// The "Config " reply decoder.  It copies the image out of a reply line
// only when the line is long enough to carry its checksum and both
// checksums hold (the reply's own, big-endian, over bytes 0..541, and the
// Ethernet block's, little-endian, over its first 22 bytes); otherwise it
// copies nothing and names the first checksum that failed.
//
// Input: the reply line as the link hands it over (its terminator
// included), at most the link's buffer.  Every line is also decoded with
// the reply's checksum made right, and with both made right, so the later
// checks and the copy are fuzzed too, and that line cut short, at a length
// its last byte chooses.
#include "FuzzSupport.h"

#include "config/ConfigProtocol.h"
#include "config/LinkFrame.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kImageAt = 7;
constexpr size_t kEthernetAt = 518;
constexpr size_t kChecksumAt = 542;
constexpr size_t kLineLength = 545;  // with the terminator

uint16_t Crc(const uint8_t* bytes, size_t length)
{
    return ConfigProtocol::Crc16(bytes, static_cast<uint16_t>(length), 0);
}

ConfigReplyCheck Decode(const std::vector<uint8_t>& line)
{
    uint8_t heldImage[ConfigImage::kPart1Size];
    for (size_t i = 0; i < sizeof heldImage; ++i)
        heldImage[i] = static_cast<uint8_t>(i * 5 + 1);
    EthernetBlock heldEthernet;
    std::memset(heldEthernet.Bytes(), 0xA5, EthernetBlock::kSize);

    ConfigReplyCheck expected = ConfigReplyCheck::Ok;
    if (line.size() < kLineLength || Crc(line.data(), kChecksumAt) != GetBe16(line.data() + kChecksumAt))
        expected = ConfigReplyCheck::ChecksumWrong;
    else if (Crc(line.data() + kEthernetAt, EthernetBlock::kCrcCovered) !=
             GetLe16(line.data() + kEthernetAt + EthernetBlock::kCrcCovered))
        expected = ConfigReplyCheck::EthernetCrcWrong;

    uint8_t image[ConfigImage::kPart1Size];
    std::memcpy(image, heldImage, sizeof image);
    EthernetBlock ethernet = heldEthernet;
    const ConfigReplyCheck check =
        DecodeConfigReply(line.data(), static_cast<uint16_t>(line.size()), image, ethernet);
    FUZZ_CHECK(check == expected);
    if (check == ConfigReplyCheck::Ok) {
        FUZZ_CHECK(std::memcmp(image, line.data() + kImageAt, sizeof image) == 0);
        FUZZ_CHECK(std::memcmp(ethernet.Bytes(), line.data() + kEthernetAt, EthernetBlock::kSize) == 0);
    } else {
        FUZZ_CHECK(std::memcmp(image, heldImage, sizeof image) == 0);
        FUZZ_CHECK(std::memcmp(ethernet.Bytes(), heldEthernet.Bytes(), EthernetBlock::kSize) == 0);
    }
    return check;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kReplyBufferSize)
        return 0;
    // An exact copy, so that a read past the line's end is caught.
    std::vector<uint8_t> line(data, data + size);
    Decode(line);

    std::vector<uint8_t> sound(std::max(size, kLineLength), '\r');
    std::copy(data, data + size, sound.begin());
    SetBe16(sound.data() + kChecksumAt, Crc(sound.data(), kChecksumAt));
    FUZZ_CHECK(Decode(sound) != ConfigReplyCheck::ChecksumWrong);

    uint8_t* block = sound.data() + kEthernetAt;
    SetLe16(block + EthernetBlock::kCrcCovered, Crc(block, EthernetBlock::kCrcCovered));
    SetBe16(sound.data() + kChecksumAt, Crc(sound.data(), kChecksumAt));
    FUZZ_CHECK(Decode(sound) == ConfigReplyCheck::Ok);

    const size_t cut = size == 0 ? 0 : kLineLength - 1 - data[size - 1] % 8;
    FUZZ_CHECK(Decode(std::vector<uint8_t>(sound.begin(), sound.begin() + cut)) == ConfigReplyCheck::ChecksumWrong);
    return 0;
}

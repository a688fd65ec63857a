// The .vhc file reader.  A file it accepts begins with the 25 header bytes,
// image bytes 0..510 and the Ethernet block, each part under a checksum
// that matches; bytes after the 564th are ignored, and writing the image
// back gives those 564 bytes.  A file it refuses leaves the image as it
// was and says why, by the first part that is wrong or missing.
//
// Every input is read three times: as it is; made into a file that passes
// every check (header and both checksums written over it), so the road of
// an accepted file is fuzzed as hard as the roads of refusal; and that
// file cut short, at a length its last two bytes choose.
#include "FuzzSupport.h"

#include "config/ConfigFile.h"
#include "config/ConfigProtocol.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const uint8_t kHeader[kConfigFileHeaderSize] = {'V', 'a', 'r', 'n', 'h', 'o', 'l', 't', ' ', 'D', 'o', 'r', 'v',
                                                ' ', 'C', 'o', 'n', 'f', 'i', 'g', ' ', 'v', '1', ' ', 0};
constexpr size_t kPart1 = 25;
constexpr size_t kCrc1 = 536;
constexpr size_t kPart2 = 538;
constexpr size_t kCrc2 = 562;

uint16_t Crc(const uint8_t* bytes, size_t length)
{
    return ConfigProtocol::Crc16(bytes, static_cast<uint16_t>(length), 0);
}

ConfigImage HeldImage()
{
    ConfigImage image;
    for (size_t i = 0; i < ConfigImage::kSize; ++i)
        image.Bytes()[i] = static_cast<uint8_t>(i * 7 + 3);
    return image;
}

// Returns whether the reader accepted the file.
bool ReadAndCheck(const uint8_t* data, size_t size)
{
    const bool headerOk = size >= kPart1 && std::memcmp(data, kHeader, kPart1) == 0;
    const bool part1Ok = headerOk && size >= kPart2 && Crc(data + kPart1, ConfigImage::kPart1Size) == GetLe16(data + kCrc1);
    const bool part2Ok = part1Ok && size >= kConfigFileSize && Crc(data + kPart2, EthernetBlock::kSize) == GetLe16(data + kCrc2);

    const ConfigImage held = HeldImage();
    ConfigImage image = held;
    wxString error = "kept";
    const bool accepted = ParseConfigFile(data, size, image, error);
    FUZZ_CHECK(accepted == part2Ok);
    if (accepted) {
        FUZZ_CHECK(error == "kept");
        uint8_t written[kConfigFileSize];
        BuildConfigFile(image, written);
        FUZZ_CHECK(std::memcmp(written, data, kConfigFileSize) == 0);
    } else {
        FUZZ_CHECK(std::memcmp(image.Bytes(), held.Bytes(), ConfigImage::kSize) == 0);
        if (!headerOk)
            FUZZ_CHECK(error == "File header mismatch");
        else if (!part1Ok)
            FUZZ_CHECK(error == "File data corrupted (1)");
        else
            FUZZ_CHECK(error == "File data corrupted (2)");
    }
    return accepted;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ReadAndCheck(data, size);

    // Buffers of exactly the file's size, so that a read past its end is
    // caught.
    std::vector<uint8_t> sound(std::max(size, kConfigFileSize), 0);
    std::copy(data, data + size, sound.begin());
    std::memcpy(sound.data(), kHeader, kPart1);
    SetLe16(sound.data() + kCrc1, Crc(sound.data() + kPart1, ConfigImage::kPart1Size));
    SetLe16(sound.data() + kCrc2, Crc(sound.data() + kPart2, EthernetBlock::kSize));
    FUZZ_CHECK(ReadAndCheck(sound.data(), sound.size()));

    const size_t cut = size < 2 ? size : (data[size - 1] | data[size - 2] << 8) % kConfigFileSize;
    const std::vector<uint8_t> shortFile(sound.begin(), sound.begin() + cut);
    FUZZ_CHECK(!ReadAndCheck(shortFile.data(), cut));
    return 0;
}

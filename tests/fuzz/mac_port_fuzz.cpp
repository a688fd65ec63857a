// The readers of the IP-settings texts: the MAC reader ("%X:%X:%X:%X:%X:%X"),
// the port reader (the decimal number a text begins with) and the
// Ethernet block they fill with the dotted scan.  The readers follow the
// C library (sscanf, strtol) wherever its result is defined; the block is
// written only when all five texts are valid, with every number in range,
// the reserved bytes cleared and its own checksum right, and then reads
// back from its own texts unchanged; a refused set of texts leaves the
// block as it was.
//
// Input: the IP address, subnet mask, gateway, MAC address and port texts,
// one per line.
#include "FuzzSupport.h"

#include "config/ConfigProtocol.h"
#include "config/NumberScan.h"
#include "config/TextForms.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether the C library's result is defined for every number of the text:
// no run of digits long enough to leave its type.
bool DigitRunsFit(const std::string& text, bool hex)
{
    size_t run = 0;
    for (char c : text) {
        run = (hex ? IsHexDigit(c) : (c >= '0' && c <= '9')) ? run + 1 : 0;
        if (run > (hex ? 8u : 9u))
            return false;
    }
    return true;
}

// The port reader against strtol, where strtol's value is in range.
void CheckLeadingNumber(const wxString& text)
{
    const std::string bytes = CLibraryBytes(text);
    errno = 0;
    const long expected = std::strtol(bytes.c_str(), nullptr, 10);
    if (errno != ERANGE)
        FUZZ_CHECK(LeadingNumber(text) == expected);
}

// The MAC reader against sscanf's "%X", which wraps a negative number into
// an unsigned int.
void CheckHexScan(const wxString& text)
{
    const std::string bytes = CLibraryBytes(text);
    if (!DigitRunsFit(bytes, true))
        return;
    const long untouched = 0x5EED;
    long values[6] = {untouched, untouched, untouched, untouched, untouched, untouched};
    const int count = ScanSeparatedNumbers(text, ':', 16, values, 6);
    unsigned c[6] = {0, 0, 0, 0, 0, 0};
    int converted = std::sscanf(bytes.c_str(), "%X:%X:%X:%X:%X:%X", &c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
    if (converted == EOF)
        converted = 0;
    FUZZ_CHECK(count == converted);
    for (int i = 0; i < 6; ++i)
        FUZZ_CHECK(i < count ? static_cast<unsigned>(values[i]) == c[i] : values[i] == untouched);
}

// The verdict of the C library on the five texts; false when it has none.
bool CLibraryVerdict(const std::vector<wxString>& texts, bool& valid)
{
    valid = true;
    for (int t = 0; t < 3; ++t) {
        const std::string bytes = CLibraryBytes(texts[t]);
        if (!DigitRunsFit(bytes, false))
            return false;
        int n[4];
        if (std::sscanf(bytes.c_str(), "%d.%d.%d.%d", &n[0], &n[1], &n[2], &n[3]) != 4)
            valid = false;
        else
            for (int v : n)
                valid = valid && v >= 0 && v <= 255;
    }
    const std::string mac = CLibraryBytes(texts[3]);
    if (!DigitRunsFit(mac, true))
        return false;
    unsigned m[6];
    if (std::sscanf(mac.c_str(), "%X:%X:%X:%X:%X:%X", &m[0], &m[1], &m[2], &m[3], &m[4], &m[5]) != 6)
        valid = false;
    else
        for (unsigned v : m)
            valid = valid && v <= 255;
    const std::string port = CLibraryBytes(texts[4]);
    if (!DigitRunsFit(port, false))
        return false;
    const long number = std::strtol(port.c_str(), nullptr, 10);
    valid = valid && number >= 0 && number <= 65535;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<wxString> texts = FuzzTexts(data, size, 5);
    for (const wxString& text : texts)
        CheckLeadingNumber(text);
    CheckHexScan(texts[3]);

    EthernetBlock held;
    for (size_t i = 0; i < EthernetBlock::kSize; ++i)
        held.Bytes()[i] = static_cast<uint8_t>(0xC3 ^ i);
    EthernetBlock block = held;
    const bool accepted = EthernetBlockFromTexts(block, texts[0], texts[1], texts[2], texts[3], texts[4]);
    bool valid = false;
    if (CLibraryVerdict(texts, valid))
        FUZZ_CHECK(accepted == valid);
    if (!accepted) {
        FUZZ_CHECK(std::memcmp(block.Bytes(), held.Bytes(), EthernetBlock::kSize) == 0);
        return 0;
    }
    FUZZ_CHECK(GetBe16(block.bootLoaderPort) == LeadingNumber(texts[4]));
    FUZZ_CHECK(block.reserved[0] == 0 && block.reserved[1] == 0);
    FUZZ_CHECK(GetLe16(block.crc) == ConfigProtocol::Crc16(block.Bytes(), EthernetBlock::kCrcCovered, 0));

    const EthernetTexts shown = EthernetBlockTexts(block);
    EthernetBlock again = held;
    FUZZ_CHECK(EthernetBlockFromTexts(again, shown.ip, shown.mask, shown.gateway, shown.mac, shown.port));
    FUZZ_CHECK(std::memcmp(again.Bytes(), block.Bytes(), EthernetBlock::kSize) == 0);
    return 0;
}

// The client ports' address text.  It stands for an address exactly when
// the dotted scan converts four numbers and each fits a byte; the state
// text says which; storing it writes those four numbers into serverIp and
// nothing else, and a text that stands for none leaves the whole record
// as it was.  The text of a stored address reads back to the same bytes.
//
// Input: the text, as a user typed it.
#include "FuzzSupport.h"

#include "config/NumberScan.h"
#include "nodeeditor/ports/NetworkPortRules.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString text = FuzzText(data, size);
    long numbers[4] = {0, 0, 0, 0};
    const int count = ScanDottedQuad(text, numbers);
    bool address = count == 4;
    for (int i = 0; i < count; ++i)
        address = address && numbers[i] >= 0 && numbers[i] <= 255;

    FUZZ_CHECK(ServerIpAppearsValid(text) == address);
    FUZZ_CHECK(ServerIpStateText(text) == (address ? "IP appears valid" : "IP appears invalid"));

    NodeRecord node;
    for (size_t i = 0; i < NodeRecord::kSize; ++i)
        node.bytes[i] = static_cast<uint8_t>(0xA5 ^ (13 * i));
    NodeRecord before = node;
    FUZZ_CHECK(StoreServerIp(text, node) == address);
    if (address) {
        for (int i = 0; i < 4; ++i)
            before.bytes[NodeRecord::kServerIp + i] = static_cast<uint8_t>(numbers[i]);
    }
    FUZZ_CHECK(std::memcmp(node.bytes, before.bytes, NodeRecord::kSize) == 0);

    NodeRecord again = node;
    FUZZ_CHECK(StoreServerIp(ServerIpText(node), again));
    FUZZ_CHECK(std::memcmp(again.bytes, node.bytes, NodeRecord::kSize) == 0);
    return 0;
}

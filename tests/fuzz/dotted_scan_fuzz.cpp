// The dotted scan of IP and subnet texts and the subnet reader built on
// it.  The scan follows the C library's "%d.%d.%d.%d": the same count of
// numbers and the same values wherever a value fits an int (beyond that
// the C library's result is undefined, and the scan saturates instead);
// numbers it does not reach are left alone.  The subnet reader accepts
// exactly three numbers and holds each within 32 bits.
//
// Input: the text, as a user typed it.
#include "FuzzSupport.h"

#include "config/DiscoveryProbe.h"
#include "config/NumberScan.h"

#include <climits>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString text = FuzzText(data, size);

    const long untouched = 0x5EED;
    long values[4] = {untouched, untouched, untouched, untouched};
    const int count = ScanDottedQuad(text, values);
    FUZZ_CHECK(count >= 0 && count <= 4);
    for (int i = count; i < 4; ++i)
        FUZZ_CHECK(values[i] == untouched);

    int c[4] = {0, 0, 0, 0};
    int converted = std::sscanf(CLibraryBytes(text).c_str(), "%d.%d.%d.%d", &c[0], &c[1], &c[2], &c[3]);
    if (converted == EOF)
        converted = 0;
    FUZZ_CHECK(count == converted);
    for (int i = 0; i < count; ++i) {
        if (values[i] >= INT_MIN && values[i] <= INT_MAX)
            FUZZ_CHECK(values[i] == c[i]);
    }

    int32_t numbers[4] = {7, 7, 7, 7};
    const bool subnet = ReadSubnetText(text, numbers);
    FUZZ_CHECK(subnet == (count == 3));
    for (int i = 0; i < 4; ++i) {
        if (i >= count)
            FUZZ_CHECK(numbers[i] == 7);
        else if (values[i] > INT32_MAX)
            FUZZ_CHECK(numbers[i] == INT32_MAX);
        else if (values[i] < INT32_MIN)
            FUZZ_CHECK(numbers[i] == INT32_MIN);
        else
            FUZZ_CHECK(numbers[i] == values[i]);
    }
    return 0;
}

// The Null node's fill text.  Its first 31 characters are read as the C
// library's "%X" reads them; the word stored holds that number in its low
// byte, held to 0xFF, and 0 in its high byte, whatever the word held
// before; a text with no number, or with a minus sign before its digits,
// stores 0.  A stored word shown as text and read back gives its low byte
// again.
//
// Input: the text, as a user typed it; the first two bytes also serve as
// a stored word to show and read back.
#include "FuzzSupport.h"

#include "nodeeditor/protocols/NullRules.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString text = FuzzText(data, size);
    const uint16_t stored = WithFillText(0xFFFF, text);
    FUZZ_CHECK((stored & 0xFF00) == 0);

    const std::string read = CLibraryBytes(text.Left(31));
    unsigned long number = 0;
    const bool converted = std::sscanf(read.c_str(), "%lX", &number) == 1;
    const size_t first = read.find_first_not_of(" \t\n\v\f\r");
    const bool negative = first != std::string::npos && read[first] == '-';
    const unsigned long expected = !converted || negative ? 0 : number > 0xFF ? 0xFF : number;
    FUZZ_CHECK(stored == expected);

    if (size >= 2) {
        const uint16_t params = static_cast<uint16_t>(data[0] | (data[1] << 8));
        FUZZ_CHECK(WithFillText(params, FillTextOf(params)) == (params & 0x00FF));
    }
    return 0;
}

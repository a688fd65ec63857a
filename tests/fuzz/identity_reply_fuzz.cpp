// The identity text of an "id" reply.  It is the whole line without the
// blanks, tabs, CR and LF at either end, in the system's 8-bit encoding, or
// one character per byte where the bytes are no text in it: never empty
// while anything but those is left, never longer than the bytes kept, the
// same characters where the bytes are plain ASCII, and beginning with the
// identity where the line does.
//
// Input: the reply line as the link hands it over, at most its buffer.
#include "FuzzSupport.h"

#include "config/LinkFrame.h"

#include <cstring>
#include <vector>

namespace {

bool IsBlank(wxUniChar::value_type c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kReplyBufferSize)
        return 0;
    // An exact copy, so that a read past the line is caught; the link
    // never hands over a line without a buffer.
    const std::vector<uint8_t> line(data, data + size);
    const uint8_t none = 0;
    const wxString identity = IdentityFromReply(size > 0 ? line.data() : &none, static_cast<uint16_t>(size));

    size_t begin = 0;
    size_t end = size;
    while (begin < end && IsBlank(data[begin]))
        ++begin;
    while (end > begin && IsBlank(data[end - 1]))
        --end;
    const size_t kept = end - begin;

    FUZZ_CHECK(identity.empty() == (kept == 0));
    FUZZ_CHECK(identity.length() <= kept);
    if (!identity.empty()) {
        FUZZ_CHECK(!IsBlank(identity[0].GetValue()));
        FUZZ_CHECK(!IsBlank(identity[identity.length() - 1].GetValue()));
    }
    bool ascii = true;
    for (size_t i = begin; i < end; ++i)
        ascii = ascii && data[i] != 0 && data[i] < 0x80;
    if (ascii)
        FUZZ_CHECK(identity == wxString::FromAscii(reinterpret_cast<const char*>(data + begin), kept));
    const size_t prefixLength = std::strlen(kIdentityPrefix);
    if (size >= prefixLength && std::memcmp(data, kIdentityPrefix, prefixLength) == 0)
        FUZZ_CHECK(identity.StartsWith(kIdentityPrefix));
    return 0;
}

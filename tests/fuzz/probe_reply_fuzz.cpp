// A discovery reply.  It is a device's exactly when it begins with the
// identity text; then the identity shown is the reply up to its first NUL
// or CR (the same characters where those bytes are plain ASCII), otherwise
// it is empty.  Only the bytes received are read.
//
// Input: the bytes one read of a probed host delivered.
#include "FuzzSupport.h"

#include "config/DiscoveryProbe.h"
#include "config/LinkFrame.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact copy without the NUL the scan puts after it, so that a
    // read past the reply is caught.
    const std::vector<char> reply(data, data + size);
    wxString identity = "stale";
    const bool accepted = AcceptProbeReply(reply.data(), size, identity);

    const size_t prefixLength = std::strlen(kIdentityPrefix);
    FUZZ_CHECK(accepted == (size >= prefixLength && std::memcmp(data, kIdentityPrefix, prefixLength) == 0));
    if (!accepted) {
        FUZZ_CHECK(identity.empty());
        return 0;
    }
    size_t length = 0;
    bool ascii = true;
    while (length < size && data[length] != 0 && data[length] != '\r') {
        ascii = ascii && data[length] < 0x80;
        ++length;
    }
    FUZZ_CHECK(identity.StartsWith(kIdentityPrefix));
    FUZZ_CHECK(identity.length() <= length);
    FUZZ_CHECK(identity.Find('\r') == wxNOT_FOUND);
    FUZZ_CHECK(identity.Find(wxUniChar(0)) == wxNOT_FOUND);
    if (ascii)
        FUZZ_CHECK(identity == wxString::FromAscii(reinterpret_cast<const char*>(data), length));
    return 0;
}

// The reply line assembler of the device link.  Whatever the stream, the
// line it yields fits its buffer, ends with an unescaped CR or LF, begins
// with the expected prefix and is the first such line of the stream; and
// it yields the same line however the same bytes are cut into reads, and
// after a reset as if it had just been made.
//
// Input: one byte choosing the prefix and the buffer size, one byte
// choosing how the stream is cut into reads (0 mod 4: one byte per read),
// then the stream as the device sends it.
#include "FuzzSupport.h"

#include "config/LinkFrame.h"

#include <cstring>
#include <vector>

namespace {

const char* const kPrefixes[] = {"Config ", "Varnholt Dorv", "Set config OK", "Time set OK", "Rebooting...", ""};
constexpr size_t kPrefixCount = sizeof kPrefixes / sizeof kPrefixes[0];
// The size every caller uses, the "Config " reply's own size, and sizes
// small enough that overlong lines are common.
const uint16_t kCapacities[] = {kReplyBufferSize, 545, 64, 14, 13, 8, 2, 1};
constexpr size_t kCapacityCount = sizeof kCapacities / sizeof kCapacities[0];
// Longest read of each cutting; the link reads at most 600 bytes at once.
const size_t kLongestReads[] = {1, 3, 17, 600};

using Bytes = std::vector<uint8_t>;

// The first line of the stream that the link is to accept, told apart by
// the rules of the line alone: the DLE makes the next byte data, an
// unescaped CR or LF ends the line and is kept with it.
Bytes FirstAcceptableLine(const uint8_t* stream, size_t size, const char* prefix, size_t capacity)
{
    const size_t prefixLength = std::strlen(prefix);
    Bytes line;
    bool escaped = false;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t byte = stream[i];
        if (!escaped && byte == kLinkDle) {
            escaped = true;
            continue;
        }
        line.push_back(byte);
        const bool ends = !escaped && (byte == kLinkCr || byte == kLinkLf);
        escaped = false;
        if (!ends)
            continue;
        if (line.size() <= capacity && line.size() > 1 && line.size() - 1 >= prefixLength &&
            std::memcmp(line.data(), prefix, prefixLength) == 0)
            return line;
        line.clear();
    }
    return Bytes();
}

class Reads {
public:
    Reads(uint8_t choice, size_t size) : longest(kLongestReads[choice % 4]), state(choice | 0x100u), left(size) {}
    // The length of the next read, never 0 while bytes are left.
    size_t Next()
    {
        state = state * 1103515245u + 12345u;
        size_t length = 1 + (state >> 8) % longest;
        if (length > left)
            length = left;
        left -= length;
        return length;
    }

private:
    size_t longest;
    uint32_t state;
    size_t left;
};

// Feeds the stream in the given reads to an assembler over a buffer of
// exactly capacity bytes, so that a write past it is caught.
Bytes Assemble(ReplyLineAssembler& assembler, const std::vector<uint8_t>& buffer, const uint8_t* stream,
               size_t size, Reads reads)
{
    size_t at = 0;
    while (at < size) {
        const size_t length = reads.Next();
        const uint16_t accepted = assembler.Feed(stream + at, length);
        at += length;
        if (accepted > 0) {
            FUZZ_CHECK(accepted <= buffer.size());
            return Bytes(buffer.begin(), buffer.begin() + accepted);
        }
    }
    return Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const char* prefix = kPrefixes[data[0] % kPrefixCount];
    const uint16_t capacity = kCapacities[(data[0] / kPrefixCount) % kCapacityCount];
    const uint8_t cutting = data[1];
    const uint8_t* stream = data + 2;
    const size_t length = size - 2;

    const Bytes expected = FirstAcceptableLine(stream, length, prefix, capacity);

    std::vector<uint8_t> buffer(capacity);
    ReplyLineAssembler whole(prefix, buffer.data(), capacity);
    const uint16_t wholeLength = whole.Feed(stream, length);
    FUZZ_CHECK(wholeLength <= capacity);
    FUZZ_CHECK(Bytes(buffer.begin(), buffer.begin() + wholeLength) == expected);

    std::vector<uint8_t> cutBuffer(capacity);
    ReplyLineAssembler cut(prefix, cutBuffer.data(), capacity);
    FUZZ_CHECK(Assemble(cut, cutBuffer, stream, length, Reads(cutting, length)) == expected);

    // A reset part-way forgets the partial line and a pending escape: the
    // rest of the stream then reads as a stream of its own.
    const size_t resetAt = length == 0 ? 0 : (cutting * 7919u) % (length + 1);
    std::vector<uint8_t> resetBuffer(capacity);
    ReplyLineAssembler reset(prefix, resetBuffer.data(), capacity);
    if (reset.Feed(stream, resetAt) == 0) {
        reset.Reset();
        const Bytes rest = FirstAcceptableLine(stream + resetAt, length - resetAt, prefix, capacity);
        FUZZ_CHECK(Assemble(reset, resetBuffer, stream + resetAt, length - resetAt, Reads(cutting, length - resetAt)) ==
                   rest);
    }
    return 0;
}

// The slave table's cell reader and what a cell shows and stores after an
// edit.  A cell is numeric exactly when strtol reads its whole text as a
// base-10 number within 32 bits.  After an edit a cell is empty or shows
// its number in plain decimal: an ID within 0..255, an offset or size
// never below 0 and, where its partner cell is numeric, cut back so the
// range ends by byte 256 (or 0 when even that is not possible).  A column
// is stored only when its ID is numeric, with every byte in the record's
// range, and an ID as an edit left it is stored as shown.
//
// Input: the text typed into a cell and, after a line feed, the text of
// its partner cell (the size below an offset, the offset above a size).
#include "FuzzSupport.h"

#include "nodeeditor/SlaveRules.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace {

bool CLibraryNumber(const wxString& text, int64_t& value)
{
    const std::string bytes = CLibraryBytes(text);
    if (bytes.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const long long number = std::strtoll(bytes.c_str(), &end, 10);
    if (errno == ERANGE || end != bytes.c_str() + bytes.size() || end == bytes.c_str())
        return false;
    if (number < INT32_MIN || number > INT32_MAX)
        return false;
    value = number;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<wxString> texts = FuzzTexts(data, size, 2);
    const wxString& text = texts[0];
    const wxString& partnerText = texts[1];

    int64_t expected = 0;
    const bool numeric = CLibraryNumber(text, expected);
    int32_t read = 12345;
    FUZZ_CHECK(ReadSlaveCell(text, read) == numeric);
    FUZZ_CHECK(numeric ? read == expected : read == 12345);
    int64_t partner = 0;
    const bool partnerNumeric = CLibraryNumber(partnerText, partner);

    for (int row = kSlaveRowId; row <= kSlaveRowWriteSize; ++row) {
        const wxString shown = SlaveCellAfterEdit(row, text, partnerText);
        if (!numeric) {
            FUZZ_CHECK(shown.empty());
            continue;
        }
        int32_t v = 0;
        FUZZ_CHECK(ReadSlaveCell(shown, v));
        FUZZ_CHECK(shown == wxString::Format("%d", static_cast<int>(v)));
        FUZZ_CHECK(v >= 0);
        if (row == kSlaveRowId) {
            FUZZ_CHECK(v == std::min<int64_t>(std::max<int64_t>(expected, 0), 255));
            SlaveCells edited;
            edited.text[kSlaveRowId][0] = shown;
            NodeRecord stored{};
            stored = WithSlaveCells(stored, edited);
            FUZZ_CHECK(stored.bytes[NodeRecord::kSlaveCount] == 1);
            FUZZ_CHECK(stored.bytes[NodeRecord::kSlaveId] == v);
        } else if (partnerNumeric && expected + partner > 256) {
            FUZZ_CHECK(v == std::max<int64_t>(257 - partner, 0));
        } else {
            FUZZ_CHECK(v == std::max<int64_t>(expected, 0));
        }
    }

    // Every cell of every column holds the text: ten slaves or none, and
    // each stored byte within what the record can hold.
    SlaveCells cells;
    for (int r = 0; r < kSlaveRows; ++r)
        for (int c = 0; c < kMaxSlaves; ++c)
            cells.text[r][c] = text;
    NodeRecord node;
    for (size_t i = 0; i < NodeRecord::kSize; ++i)
        node.bytes[i] = 0xEE;
    node = WithSlaveCells(node, cells);
    FUZZ_CHECK(node.bytes[NodeRecord::kSlaveCount] == (numeric ? kMaxSlaves : 0));
    if (numeric) {
        const uint8_t id = static_cast<uint8_t>(std::min<int64_t>(std::max<int64_t>(expected, 0), 255));
        const uint8_t offset = expected >= 1 && expected <= 256 ? static_cast<uint8_t>(expected - 1) : 0;
        const uint8_t storedSize = expected >= 1 && expected <= 255 ? static_cast<uint8_t>(expected) : 0;
        for (int c = 0; c < kMaxSlaves; ++c) {
            FUZZ_CHECK(node.bytes[NodeRecord::kSlaveId + c] == id);
            FUZZ_CHECK(node.bytes[NodeRecord::kReadOffset + c] == offset);
            FUZZ_CHECK(node.bytes[NodeRecord::kWriteOffset + c] == offset);
            FUZZ_CHECK(node.bytes[NodeRecord::kReadSize + c] == storedSize);
            FUZZ_CHECK(node.bytes[NodeRecord::kWriteSize + c] == storedSize);
        }
    } else {
        for (size_t i = NodeRecord::kSlaveId; i < NodeRecord::kPollTime; ++i)
            FUZZ_CHECK(node.bytes[i] == 0xEE);
    }
    return 0;
}

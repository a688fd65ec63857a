/*
 * Converts slave settings between the record's byte arrays and the text cells of the grid, and
 * corrects a cell after an edit. Loading turns bytes into text; saving parses the text again with
 * the same reader the edit check uses, then packs the slaves together and sets their count.
 * Offsets are shown from 1 but stored from 0.
 */
#include "nodeeditor/SlaveRules.h"

#include "config/NumberScan.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstdint>

namespace {

wxString Decimal(long value)
{
    return wxString::Format(_("%d"), static_cast<int>(value));
}

// Indexed by grid row, so the order here must follow the kSlaveRow constants.
const size_t kArrays[kSlaveRows] = {NodeRecord::kSlaveId, NodeRecord::kReadOffset, NodeRecord::kReadSize,
                                    NodeRecord::kWriteOffset, NodeRecord::kWriteSize};

// The record keeps an ID in one byte.  The cell is held to what that byte
// can hold as soon as it is edited, and saving holds it the same way, so
// the ID the user last saw is the one stored.
uint8_t HeldId(int32_t id)
{
    return static_cast<uint8_t>(std::clamp<int32_t>(id, 0, 255));
}

uint8_t StoredOffset(const wxString& text)
{
    int32_t shown;
    // Shown offsets 1 to 256 fit the byte as 0 to 255. Blank, unreadable or out-of-range text
    // stores 0, which shows as 1 when loaded again.
    if (ReadSlaveCell(text, shown) && shown >= 1 && shown <= 256)
        return static_cast<uint8_t>(shown - 1);
    return 0;
}

uint8_t StoredSize(const wxString& text)
{
    int32_t size;
    if (ReadSlaveCell(text, size) && size >= 1 && size <= 255)
        return static_cast<uint8_t>(size);
    return 0;
}

}  // namespace

bool ReadSlaveCell(const wxString& text, int32_t& value)
{
    wxString::const_iterator it = text.begin();
    while (it != text.end() && IsScanSpace(*it))
        ++it;
    bool negative = false;
    if (it != text.end() && (*it == '+' || *it == '-')) {
        negative = *it == '-';
        ++it;
    }
    // The negative limit is one larger, so -2147483648 is still accepted. Testing after each digit
    // also keeps the 64-bit magnitude from overflowing on long input.
    const int64_t limit = negative ? INT64_C(2147483648) : INT64_C(2147483647);
    int64_t magnitude = 0;
    bool anyDigit = false;
    for (; it != text.end(); ++it) {
        const wxUniChar c = *it;
        if (c < '0' || c > '9')
            return false;
        magnitude = magnitude * 10 + (static_cast<int>(c.GetValue()) - '0');
        if (magnitude > limit)
            return false;
        anyDigit = true;
    }
    if (!anyDigit)
        return false;
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return true;
}

int SlavePartnerRow(int row)
{
    switch (row) {
    case kSlaveRowReadOffset:
    case kSlaveRowWriteOffset:
        return row + 1;
    case kSlaveRowReadSize:
    case kSlaveRowWriteSize:
        return row - 1;
    default:
        return -1;
    }
}

wxString SlaveCellAfterEdit(int row, const wxString& text, const wxString& partner)
{
    int32_t entered;
    if (!ReadSlaveCell(text, entered))
        return wxString();
    if (row == kSlaveRowId)
        return Decimal(HeldId(entered));
    int64_t v = entered;
    if (SlavePartnerRow(row) >= 0) {
        // Offset o and size s cover bytes o .. o + s - 1 of 1..256.
        int32_t other;
        // The edited cell gives way, not its partner: with offset 200, a size of 60 becomes 57,
        // covering bytes 200 to 256. The 64-bit sum cannot overflow for any two readable cells.
        if (ReadSlaveCell(partner, other) && v + other > 256)
            v = 257 - static_cast<int64_t>(other);
        // A negative entry, or a partner above 257, would leave a value below zero.
        if (v < 0)
            v = 0;
    }
    return Decimal(static_cast<long>(v));
}

SlaveCells SlaveCellsOf(const NodeRecord& node)
{
    SlaveCells cells;
    const int used = node.UsedSlaves();
    // Columns past the used slaves stay blank, and a blank ID is what saving takes as no slave.
    for (int c = 0; c < used; ++c) {
        for (int r = 0; r < kSlaveRows; ++r) {
            int value = node.bytes[kArrays[r] + c];
            if (r == kSlaveRowReadOffset || r == kSlaveRowWriteOffset)
                ++value;
            cells.text[r][c] = Decimal(value);
        }
    }
    return cells;
}

NodeRecord WithSlaveCells(const NodeRecord& stored, const SlaveCells& cells)
{
    NodeRecord node = stored;
    int n = 0;
    for (int c = 0; c < kMaxSlaves; ++c) {
        int32_t id;
        // A column without a readable ID is dropped and later ones move left: IDs in columns 0 and
        // 2 are stored as slaves 0 and 1, with a count of 2. Array bytes past the count keep their
        // stored values.
        if (!ReadSlaveCell(cells.text[kSlaveRowId][c], id))
            continue;
        node.bytes[NodeRecord::kSlaveId + n] = HeldId(id);
        node.bytes[NodeRecord::kReadOffset + n] = StoredOffset(cells.text[kSlaveRowReadOffset][c]);
        node.bytes[NodeRecord::kReadSize + n] = StoredSize(cells.text[kSlaveRowReadSize][c]);
        node.bytes[NodeRecord::kWriteOffset + n] = StoredOffset(cells.text[kSlaveRowWriteOffset][c]);
        node.bytes[NodeRecord::kWriteSize + n] = StoredSize(cells.text[kSlaveRowWriteSize][c]);
        ++n;
    }
    node.bytes[NodeRecord::kSlaveCount] = static_cast<uint8_t>(n);
    return node;
}

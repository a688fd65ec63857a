// The slave table: reading and clamping cells, storing columns into the
// slave arrays, and the grid page itself with real cell edits.
#include "nodeeditor/EditSlaves.h"
#include "nodeeditor/SlaveRules.h"

#include "frame_helpers.h"
#include "support/TestRecords.h"
#include "support/UserEvents.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include <cstring>
#include <vector>

namespace {

using record_test::Bytes;
using record_test::PatternedBytes;

// Where each slave array starts in the record, in the order of the table's rows, so that a row
// number can index it. A change in the row order has to be made here too.
const size_t kArrays[kSlaveRows] = {NodeRecord::kSlaveId, NodeRecord::kReadOffset, NodeRecord::kReadSize,
                                    NodeRecord::kWriteOffset, NodeRecord::kWriteSize};

}  // namespace

TEST(SlaveCell, NumberTest)
{
    // Blanks are accepted before the number but not after it, one sign is allowed, and the whole
    // text must be used up, so "7 " and "12abc" fail. The limits are those of int32_t: 2147483647
    // passes, and one more is refused, not cut down.
    struct Case {
        const char* text;
        bool numeric;
        int32_t value;
    } cases[] = {
        {"7", true, 7},
        {"+7", true, 7},
        {"007", true, 7},
        {"-5", true, -5},
        {" \t\n-5", true, -5},
        {"-0", true, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999999", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"7 ", false, 0},
        {"7 a", false, 0},
        {"abc", false, 0},
        {"12abc", false, 0},
        {"1e3", false, 0},
        {"0x10", false, 0},
        {"+-7", false, 0},
        {"- 7", false, 0},
        {"1.5", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects -999, so a reader that reports success without setting the value is
        // caught. When the text is no number the value is not looked at, and callers should not
        // rely on it.
        int32_t value = -999;
        EXPECT_EQ(ReadSlaveCell(wxString::FromUTF8(c.text), value), c.numeric) << '"' << c.text << '"';
        if (c.numeric) {
            EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        }
    }
}

TEST(SlaveCell, EditClampsToTheRecordsRanges)
{
    // Offsets count from 1, so a range of size s must start at 256 - s + 1 or earlier. Offset 250
    // with size 10 becomes 247, and bytes 247 to 256 are ten. The same sum limits a size: from
    // offset 250 there are 256 - 250 + 1 = 7 bytes left. If the limit falls below 0, as with a
    // partner of 300, the cell gets 0.
    struct Case {
        int row;
        const char* text;
        const char* partner;
        const char* shown;
    } cases[] = {
        // IDs: 0..255, the byte the record holds; the partner plays no part.
        {kSlaveRowId, "-5", "", "0"},
        {kSlaveRowId, "0", "", "0"},
        {kSlaveRowId, "255", "", "255"},
        {kSlaveRowId, "256", "", "255"},
        {kSlaveRowId, "300", "", "255"},
        {kSlaveRowId, "65535", "", "255"},
        {kSlaveRowId, "70000", "", "255"},
        {kSlaveRowId, "2147483647", "", "255"},
        {kSlaveRowId, "-2147483648", "", "0"},
        {kSlaveRowId, "+7", "", "7"},
        {kSlaveRowId, "007", "", "7"},
        {kSlaveRowId, "12", "300", "12"},
        // Not a number: cleared.
        {kSlaveRowId, "abc", "", ""},
        {kSlaveRowReadOffset, "", "10", ""},
        {kSlaveRowReadSize, "5 x", "1", ""},
        {kSlaveRowWriteSize, "7 ", "1", ""},
        // A range must end by byte 256.
        {kSlaveRowReadOffset, "250", "10", "247"},
        {kSlaveRowReadSize, "10", "250", "7"},
        {kSlaveRowWriteOffset, "250", "10", "247"},
        {kSlaveRowWriteSize, "10", "250", "7"},
        {kSlaveRowReadOffset, "247", "10", "247"},
        {kSlaveRowReadOffset, "246", "10", "246"},
        {kSlaveRowReadSize, "256", "1", "256"},
        {kSlaveRowReadOffset, "250", "300", "0"},
        // A partner that is no number bounds nothing.
        {kSlaveRowReadSize, "300", "", "300"},
        {kSlaveRowReadOffset, "999", "x", "999"},
        // Negative entries go to 0; 0 itself is kept.
        {kSlaveRowReadOffset, "0", "", "0"},
        {kSlaveRowWriteSize, "-3", "4", "0"},
        {kSlaveRowReadOffset, "-2147483648", "2147483647", "0"},
        {kSlaveRowReadSize, "2147483647", "2147483647", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SlaveCellAfterEdit(c.row, c.text, c.partner), wxString(c.shown))
            << "row " << c.row << " text \"" << c.text << "\" partner \"" << c.partner << '"';
    }
}

TEST(SlaveCell, PartnerIsTheOtherHalfOfTheRange)
{
    // Indexed by row. The ID has no partner and gives -1, and offset and size point at each other:
    // 1 with 2 for reading, 3 with 4 for writing.
    const int partners[] = {-1, 2, 1, 4, 3};
    for (int row = 0; row < kSlaveRows; ++row)
        EXPECT_EQ(SlavePartnerRow(row), partners[row]) << row;
    // Rows outside the table give -1 like the ID row, so one test for a negative result covers
    // both.
    EXPECT_EQ(SlavePartnerRow(5), -1);
    EXPECT_EQ(SlavePartnerRow(-1), -1);
}

TEST(SlaveColumns, StoreConvertsShownValuesToRecordBytes)
{
    // Offsets are shown from 1 and stored from 0, so "256" is stored as 255 and "007" as 6. IDs
    // are limited to 0..255, and "300" is stored as 255. Text that is no number is stored as 0 in
    // an offset or a size, and negative entries become 0 instead of wrapping round to a high byte.
    struct Case {
        const char* id;
        const char* offset;
        const char* size;
        uint8_t storedId;
        uint8_t storedOffset;
        uint8_t storedSize;
    } cases[] = {
        {"1", "1", "4", 1, 0, 4},
        {"255", "256", "255", 255, 255, 255},
        {"0", "0", "0", 0, 0, 0},
        {"256", "257", "256", 255, 0, 0},
        {"65535", "", "", 255, 0, 0},
        {"300", "abc", "-1", 255, 0, 0},
        {"+9", "007", "+3", 9, 6, 3},
        {"-4", "-4", "-4", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SlaveCells cells;
        // Only column 0 is filled, and the read and write rows get the same texts, so both halves
        // are held to the same conversion and the count must come out as 1.
        cells.text[kSlaveRowId][0] = c.id;
        cells.text[kSlaveRowReadOffset][0] = c.offset;
        cells.text[kSlaveRowReadSize][0] = c.size;
        cells.text[kSlaveRowWriteOffset][0] = c.offset;
        cells.text[kSlaveRowWriteSize][0] = c.size;
        NodeRecord node = PatternedBytes(3);
        node = WithSlaveCells(node, cells);
        EXPECT_EQ(node.bytes[NodeRecord::kSlaveCount], 1) << c.id;
        EXPECT_EQ(node.bytes[NodeRecord::kSlaveId], c.storedId) << c.id;
        EXPECT_EQ(node.bytes[NodeRecord::kReadOffset], c.storedOffset) << c.offset;
        EXPECT_EQ(node.bytes[NodeRecord::kReadSize], c.storedSize) << c.size;
        EXPECT_EQ(node.bytes[NodeRecord::kWriteOffset], c.storedOffset) << c.offset;
        EXPECT_EQ(node.bytes[NodeRecord::kWriteSize], c.storedSize) << c.size;
    }
}

TEST(SlaveColumns, ColumnsWithoutANumericIdAreDroppedAndTheRestCloseUp)
{
    SlaveCells cells;
    // Only columns 0, 2, 5 and 9 have a numeric ID. An empty cell, a blank and a letter all drop
    // their column, even though its other four cells are filled.
    const char* ids[kMaxSlaves] = {"5", "", "6", "x", " ", "7", "", "", "", "8"};
    for (int c = 0; c < kMaxSlaves; ++c) {
        cells.text[kSlaveRowId][c] = ids[c];
        // Each row counts up from its own ten, so a value tells which row and column it came from:
        // 25 can only be the read size of column 5.
        cells.text[kSlaveRowReadOffset][c] = wxString::Format("%d", 10 + c);
        cells.text[kSlaveRowReadSize][c] = wxString::Format("%d", 20 + c);
        cells.text[kSlaveRowWriteOffset][c] = wxString::Format("%d", 30 + c);
        cells.text[kSlaveRowWriteSize][c] = wxString::Format("%d", 40 + c);
    }
    NodeRecord node = PatternedBytes(11);
    const NodeRecord before = node;
    node = WithSlaveCells(node, cells);

    EXPECT_EQ(node.bytes[NodeRecord::kSlaveCount], 4);
    // Entry n of the arrays must come from column kept[n]. Entry 2 is column 5, with ID 7, read
    // offset 15 stored as 14, and read size 25.
    const int kept[] = {0, 2, 5, 9};
    for (int n = 0; n < 4; ++n) {
        const int c = kept[n];
        EXPECT_EQ(node.bytes[NodeRecord::kSlaveId + n], std::atoi(ids[c])) << n;
        EXPECT_EQ(node.bytes[NodeRecord::kReadOffset + n], 10 + c - 1) << n;
        EXPECT_EQ(node.bytes[NodeRecord::kReadSize + n], 20 + c) << n;
        EXPECT_EQ(node.bytes[NodeRecord::kWriteOffset + n], 30 + c - 1) << n;
        EXPECT_EQ(node.bytes[NodeRecord::kWriteSize + n], 40 + c) << n;
    }
    // Entries past the new count and every other field keep their bytes.
    for (size_t i = 0; i < NodeRecord::kSize; ++i) {
        // Only the first four entries of each array may differ, one for each kept column. From the
        // fifth entry on, the old bytes must still be there.
        bool slaveEntry = false;
        for (size_t array : kArrays)
            slaveEntry = slaveEntry || (i >= array && i < array + 4);
        if (!slaveEntry && i != NodeRecord::kSlaveCount) {
            EXPECT_EQ(node.bytes[i], before.bytes[i]) << "byte " << i;
        }
    }
}

TEST(SlaveColumns, LoadThenStoreGivesBackTheRecordForEveryCountAndByte)
{
    for (int count = 0; count <= kMaxSlaves; ++count) {
        // Together with the counts 0 to 10 this makes 2816 records. Entries past the count are not
        // shown in the cells, yet they must come back too, which works only because storing starts
        // from the node passed in.
        for (int value = 0; value < 256; ++value) {
            NodeRecord node = PatternedBytes(static_cast<uint8_t>(value));
            node.bytes[NodeRecord::kSlaveCount] = static_cast<uint8_t>(count);
            // Entry k of array a holds value + 17k + 3a, so every array
            // position meets every byte value over the loop.
            for (int a = 0; a < kSlaveRows; ++a)
                for (int k = 0; k < kMaxSlaves; ++k)
                    node.bytes[kArrays[a] + k] = static_cast<uint8_t>(value + 17 * k + 3 * a);
            const std::vector<uint8_t> before = Bytes(node);
            const SlaveCells cells = SlaveCellsOf(node);
            node = WithSlaveCells(node, cells);
            ASSERT_EQ(Bytes(node), before) << "count " << count << " value " << value;
        }
    }
}

TEST(SlaveColumns, ShownValues)
{
    NodeRecord node = PatternedBytes(0);
    node.bytes[NodeRecord::kSlaveCount] = 2;
    // One line for each table row, in the order ID, read offset, read size, write offset, write
    // size. The extremes 0 and 255 appear in both offset rows, where they must show as "1" and
    // "256", while IDs and sizes show as stored.
    const uint8_t entries[kSlaveRows][2] = {{0, 255}, {255, 0}, {0, 255}, {255, 0}, {4, 1}};
    for (int r = 0; r < kSlaveRows; ++r)
        for (int k = 0; k < 2; ++k)
            node.bytes[kArrays[r] + k] = entries[r][k];
    const SlaveCells cells = SlaveCellsOf(node);
    const char* shown[kSlaveRows][2] = {{"0", "255"}, {"256", "1"}, {"0", "255"}, {"256", "1"}, {"4", "1"}};
    for (int r = 0; r < kSlaveRows; ++r) {
        // Columns past the count must be empty although the arrays hold pattern bytes there.
        for (int c = 0; c < kMaxSlaves; ++c)
            EXPECT_EQ(cells.text[r][c], c < 2 ? wxString(shown[r][c]) : wxString()) << r << "," << c;
    }
}

TEST(SlaveColumns, CountAboveTenShowsTenAndStoresTen)
{
    for (int count : {11, 12, 100, 255}) {
        NodeRecord node = PatternedBytes(static_cast<uint8_t>(count));
        // Known IDs from 1 to 10 fill the whole array, so each of the ten columns has a number to
        // show.
        for (int k = 0; k < kMaxSlaves; ++k)
            node.bytes[NodeRecord::kSlaveId + k] = static_cast<uint8_t>(k + 1);
        node.bytes[NodeRecord::kSlaveCount] = static_cast<uint8_t>(count);
        std::vector<uint8_t> expected = Bytes(node);
        // The count is the only byte that may change: a stored 255 comes back as 10.
        expected[NodeRecord::kSlaveCount] = kMaxSlaves;
        const SlaveCells cells = SlaveCellsOf(node);
        for (int c = 0; c < kMaxSlaves; ++c)
            EXPECT_FALSE(cells.text[kSlaveRowId][c].empty()) << count << " column " << c;
        node = WithSlaveCells(node, cells);
        EXPECT_EQ(Bytes(node), expected) << count;
    }
}

// The page itself, in a shown frame so the grid's cell editor works as it
// does for a user.
class SlavePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before any window is made, so that complaints raised while the page is being built
        // are caught as well.
        wxSetAssertHandler(frame_test::FailOnAssert);
        frame = new wxFrame(nullptr, wxID_ANY, "slaves", wxDefaultPosition, wxSize(1400, 400));
        // The frame is the parent and owns the page, and the page's grid goes with it. The fixture
        // must not delete either of them.
        page = new EditSlaves(frame, -1, wxDefaultPosition, wxDefaultSize);
        frame->Show();
        grid = page->GridSlaves;
    }

    // Destroying the frame takes its child windows along, so page and grid are dead pointers from
    // here on.
    void TearDown() override { frame->Destroy(); }

    // Types text into a cell through the grid's own editor and ends the
    // edit the way leaving the cell does.
    void Enter(int row, int col, const wxString& text)
    {
        // An empty result means the text went in, and anything else is printed as the reason. A
        // failure returns from this helper only, not from the test that called it.
        ASSERT_EQ(TypeIntoCellEditor(grid, row, col, text), "");
        // Closing the editor is what puts the typed text into the cell and lets the page check it,
        // so the corrected value can be read only after this call.
        grid->DisableCellEditControl();
    }

    wxFrame* frame = nullptr;
    EditSlaves* page = nullptr;
    wxGrid* grid = nullptr;
};

TEST_F(SlavePage, GridHasOneColumnPerSlave)
{
    ASSERT_EQ(grid->GetNumberRows(), kSlaveRows);
    ASSERT_EQ(grid->GetNumberCols(), kMaxSlaves);
    const char* rows[kSlaveRows] = {"ID", "Read Offset (bytes)", "Read Size (bytes)", "Write Offset (bytes)",
                                    "Write Size (bytes)"};
    for (int r = 0; r < kSlaveRows; ++r)
        EXPECT_EQ(grid->GetRowLabelValue(r), rows[r]);
    // Columns are numbered from 0 in the grid but labelled from 1.
    for (int c = 0; c < kMaxSlaves; ++c)
        EXPECT_EQ(grid->GetColLabelValue(c), wxString::Format("Slave %d", c + 1));
    EXPECT_EQ(page->GetName(), "id");
    EXPECT_EQ(grid->GetName(), "ID_GRIDSLAVES");
    EXPECT_EQ(grid->GetId(), EditSlaves::ID_GRIDSLAVES);
    EXPECT_EQ(grid->GetParent(), page->Panel1);
    EXPECT_EQ(page->Panel1->GetName(), "ID_PANEL1");
    EXPECT_EQ(page->Panel1->GetId(), EditSlaves::ID_PANEL1);
}

TEST_F(SlavePage, LoadAndSaveMoveTheArraysThroughTheGrid)
{
    // The counts sit at the edges: none, one, a full table, and one more than the table holds.
    for (int count : {0, 1, 10, 11}) {
        NodeRecord node = PatternedBytes(static_cast<uint8_t>(40 + count));
        node.bytes[NodeRecord::kSlaveCount] = static_cast<uint8_t>(count);
        // The highest stored offset, which the grid must show as 256 and turn back into 255 on
        // saving.
        node.bytes[NodeRecord::kReadOffset] = 255;
        std::vector<uint8_t> expected = Bytes(node);
        if (count > kMaxSlaves)
            expected[NodeRecord::kSlaveCount] = kMaxSlaves;
        // Cells left from an earlier load must not survive this one.
        for (int r = 0; r < kSlaveRows; ++r)
            for (int c = 0; c < kMaxSlaves; ++c)
                grid->SetCellValue(r, c, "9");
        EXPECT_TRUE(page->LoadFromNode(node));
        int filled = 0;
        for (int r = 0; r < kSlaveRows; ++r)
            for (int c = 0; c < kMaxSlaves; ++c)
                filled += grid->GetCellValue(r, c).empty() ? 0 : 1;
        // All five cells of each loaded column are filled and the rest are blank. Count 11 gives 5
        // * 10 = 50, and count 0 must clear all the nines put in above.
        EXPECT_EQ(filled, kSlaveRows * (count > kMaxSlaves ? kMaxSlaves : count)) << count;
        if (count > 0) {
            EXPECT_EQ(grid->GetCellValue(kSlaveRowReadOffset, 0), "256");
        }
        EXPECT_TRUE(page->SaveToNode(node));
        EXPECT_EQ(Bytes(node), expected) << count;
    }
}

TEST_F(SlavePage, CellEditsAreCheckedAsTheyAreMade)
{
    // A null partner leaves the other cell alone, which the ID row needs because its partner row
    // is -1. An empty partner is written like any other text. The last case depends on that: it
    // lands in column 1, where the second case left offset 250, and without clearing it 300 would
    // be cut to 7.
    struct Case {
        int row;
        const char* partner;  // put in the partner cell first, if any
        const char* entered;
        const char* shown;
    } cases[] = {
        {kSlaveRowReadOffset, "10", "250", "247"},
        {kSlaveRowReadSize, "250", "10", "7"},
        {kSlaveRowWriteOffset, "10", "250", "247"},
        {kSlaveRowWriteSize, "250", "10", "7"},
        {kSlaveRowId, nullptr, "-5", "0"},
        {kSlaveRowId, nullptr, "70000", "255"},
        {kSlaveRowId, nullptr, "300", "255"},
        {kSlaveRowId, nullptr, "abc", ""},
        {kSlaveRowReadSize, "1", "4 b", ""},
        {kSlaveRowId, nullptr, "+7", "7"},
        {kSlaveRowId, nullptr, "007", "7"},
        {kSlaveRowReadSize, "", "300", "300"},
    };
    int col = 0;
    for (const Case& c : cases) {
        const int partnerRow = SlavePartnerRow(c.row);
        if (c.partner != nullptr)
            grid->SetCellValue(partnerRow, col, c.partner);
        Enter(c.row, col, c.entered);
        EXPECT_EQ(grid->GetCellValue(c.row, col), wxString(c.shown)) << "row " << c.row << " \"" << c.entered << '"';
        // Only the edited cell changes.
        if (c.partner != nullptr) {
            EXPECT_EQ(grid->GetCellValue(partnerRow, col), wxString(c.partner));
        }
        // Moving on one column for each case keeps neighbouring cases apart. There are twelve
        // cases for ten columns, so the last two use columns 0 and 1 again.
        col = (col + 1) % kMaxSlaves;
    }
}

// The user reads the ID off the cell after the edit; the node must hold
// exactly that, and show it again when reopened.
TEST_F(SlavePage, IdShownAfterAnEditIsTheIdStored)
{
    const char* const entered[] = {"300", "70000", "256", "255", "-5", "0", "+42", "2147483647"};
    for (const char* text : entered) {
        NodeRecord node = PatternedBytes(9);
        // With a count of 0 the load empties the grid, so the ID typed next is the only one and
        // must be stored as the first entry.
        node.bytes[NodeRecord::kSlaveCount] = 0;
        page->LoadFromNode(node);
        Enter(kSlaveRowId, 0, text);
        const wxString shown = grid->GetCellValue(kSlaveRowId, 0);
        page->SaveToNode(node);
        ASSERT_EQ(node.bytes[NodeRecord::kSlaveCount], 1) << text;
        // Compares the stored byte with the text the user saw and not with a list of expected
        // numbers. For "300" both must be 255.
        EXPECT_EQ(wxString::Format("%d", node.bytes[NodeRecord::kSlaveId]), shown) << text;
        page->LoadFromNode(node);
        EXPECT_EQ(grid->GetCellValue(kSlaveRowId, 0), shown) << text;
    }
}

TEST_F(SlavePage, GapColumnIsDroppedOnSaveAndTheNextLoadClosesUp)
{
    NodeRecord node = PatternedBytes(5);
    node.bytes[NodeRecord::kSlaveCount] = 0;
    page->LoadFromNode(node);
    // Columns 0 and 2 are filled and column 1 is left empty. Each offset is entered while its size
    // is still blank, so nothing limits it, and the size is then checked against that offset.
    Enter(kSlaveRowId, 0, "3");
    Enter(kSlaveRowReadOffset, 0, "1");
    Enter(kSlaveRowReadSize, 0, "8");
    Enter(kSlaveRowId, 2, "4");
    Enter(kSlaveRowReadOffset, 2, "9");
    Enter(kSlaveRowReadSize, 2, "2");
    page->SaveToNode(node);
    EXPECT_EQ(node.bytes[NodeRecord::kSlaveCount], 2);
    EXPECT_EQ(node.bytes[NodeRecord::kSlaveId + 1], 4);
    // The shown offset 9 is stored as 8, and it sits in entry 1 although it was typed into column
    // 2.
    EXPECT_EQ(node.bytes[NodeRecord::kReadOffset + 1], 8);
    EXPECT_EQ(node.bytes[NodeRecord::kReadSize + 1], 2);

    // Until this load the grid still has the gap. Loading lays the columns out from the stored
    // arrays, so the second slave moves to column 1 and column 2 becomes blank.
    page->LoadFromNode(node);
    EXPECT_EQ(grid->GetCellValue(kSlaveRowId, 1), "4");
    EXPECT_EQ(grid->GetCellValue(kSlaveRowReadOffset, 1), "9");
    EXPECT_EQ(grid->GetCellValue(kSlaveRowId, 2), "");
}

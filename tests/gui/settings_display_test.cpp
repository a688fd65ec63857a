// The road between the image and the main window's controls: what
// RefreshDisplay shows, what ClearDisplay empties, the log-level word, and
// what the settings copy puts back into the image.
#include "frame_helpers.h"
#include "support/ModalBoxes.h"

#include "config/ConfigData.h"

#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

using frame_test::Find;
using frame_test::FrameTest;

namespace {

// One slave entry as the cases write it. Offsets count from zero while the display counts bytes
// from one, so offset 4 with size 1 appears as "5-5" and lands in memory row 4. A size of 0 means
// the slave has no range in that direction, whatever its offset says.
struct Slave {
    uint8_t id, readOffset, readSize, writeOffset, writeSize;
};

// Rewrites one node slot from scratch. It leaves image.nodeCount alone, so a case that needs
// another number of nodes sets that itself. Neither the slot nor the number of slaves is checked
// here; the caller keeps both within what the image and the record hold.
void SetNode(ConfigImage& image, int slot, uint8_t protocol, uint16_t portWord, uint16_t listenPort,
             const std::vector<Slave>& slaves)
{
    NodeRecord& node = image.nodes[slot];
    // Wipes the whole record first, because the image is reused between cases and slave bytes from
    // a longer earlier list would otherwise survive behind a shorter one.
    std::memset(node.bytes, 0, NodeRecord::kSize);
    node.bytes[NodeRecord::kProtocol] = protocol;
    node.SetWord(NodeRecord::kPortWord, portWord);
    node.SetWord(NodeRecord::kListenPort, listenPort);
    node.bytes[NodeRecord::kSlaveCount] = static_cast<uint8_t>(slaves.size());
    // The record keeps slave data as parallel byte runs, not as one struct per slave: entry k of
    // the id, offset and size runs together describes slave k.
    for (size_t k = 0; k < slaves.size(); ++k) {
        node.bytes[NodeRecord::kSlaveId + k] = slaves[k].id;
        node.bytes[NodeRecord::kReadOffset + k] = slaves[k].readOffset;
        node.bytes[NodeRecord::kReadSize + k] = slaves[k].readSize;
        node.bytes[NodeRecord::kWriteOffset + k] = slaves[k].writeOffset;
        node.bytes[NodeRecord::kWriteSize + k] = slaves[k].writeSize;
    }
}

// A plain copy of both grids, so a test can compare against literals, or keep the state from
// before a call and compare it with the state after.
struct Shown {
    std::vector<std::vector<std::string>> nodeRows;   // six rows of five cells
    // Keyed by the zero-based grid row, with readers first and writers second. Byte 5 of the
    // memory is therefore key 4.
    std::map<int, std::pair<std::string, std::string>> memory;  // non-empty rows only
};

// Reads the cells through the widgets rather than from the image, so the result is what a user
// would see, including anything left over from an earlier refresh.
Shown ReadGrids(ConfigFrame* frame)
{
    Shown shown;
    wxGrid* nodes = Find<wxGrid>(frame, "ID_NODESGRID");
    for (int row = 0; row < nodes->GetNumberRows(); ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < nodes->GetNumberCols(); ++column)
            cells.push_back(nodes->GetCellValue(row, column).ToStdString());
        shown.nodeRows.push_back(cells);
    }
    wxGrid* memory = Find<wxGrid>(frame, "ID_GRIDMEMORY");
    for (int row = 0; row < memory->GetNumberRows(); ++row) {
        const std::string read = memory->GetCellValue(row, 0).ToStdString();
        const std::string write = memory->GetCellValue(row, 1).ToStdString();
        // A row is kept when either column has text. Comparing whole maps then catches unexpected
        // extra rows as well as missing ones, without the tests listing the empty rows.
        if (!read.empty() || !write.empty())
            shown.memory[row] = {read, write};
    }
    return shown;
}

// What an unused nodes row looks like: five empty cells, matching the column count of the nodes
// grid.
const std::vector<std::string> kEmptyRow(5, "");

struct RefreshCase {
    const char* name;
    // Receives an image that already holds the defaults and one node with large ranges, not a
    // blank one. A case therefore sets nodeCount and overwrites the slots it counts.
    std::function<void(ConfigImage&)> build;
    std::vector<std::vector<std::string>> nodeRows;  // rows in use; the rest must be empty
    std::map<int, std::pair<std::string, std::string>> memory;
};

TEST_F(FrameTest, RefreshShowsTheNodesAndWhoUsesEachMemoryByte)
{
    const RefreshCase cases[] = {
        {"a Null node keeps its port kind but shows no port",
         [](ConfigImage& image) {
             // The port word and listen port are the ones that give "TCP Server on port 23" for a
             // Control node in a later case. Here the protocol alone must blank the port cell.
             image.nodeCount = 1;
             SetNode(image, 0, PROTOCOL_NULL, 0x1000, 23, {});
         },
         {{"Null", "", "", "", ""}},
         {}},
        {"two slaves of node 1 read byte 5",
         [](ConfigImage& image) {
             // Both slaves have offset 4 and size 1, giving 4 + 1 = 5 for both ends of the range.
             // The node number is repeated once per slave, hence "Node 1, 1". Write size 0 leaves
             // the write cell empty although the write offset is 10.
             image.nodeCount = 1;
             SetNode(image, 0, PROTOCOL_UCE_MASTER, 0x5000, 0, {{1, 4, 1, 10, 0}, {2, 4, 1, 10, 0}});
         },
         {{"UCE Master", "Async serial COM1", "1, 2", "5-5, 5-5", ""}},
         {{4, {"Node 1, 1", ""}}}},
        {"a byte read by node 1 and by two slaves of node 3",
         [](ConfigImage& image) {
             // Row 20 collects three readers: node 1 (offset 20), the first slave of node 3
             // (offset 20) and its second slave, whose offset 19 and size 2 cover rows 19 and 20.
             // That gives "Node 1, 3, 3". Among the writers, node 2 covers rows 30 and 31 and node
             // 3 only row 31. Slaves with size 0 add neither a range nor a stray comma.
             image.nodeCount = 3;
             SetNode(image, 0, PROTOCOL_CONTROL, 0x1000, 23, {{7, 20, 1, 0, 0}});
             SetNode(image, 1, PROTOCOL_IO_MASTER, 0x8000, 0, {{1, 0, 0, 30, 2}});
             SetNode(image, 2, PROTOCOL_S2_SLAVE, 0x3000, 4000, {{3, 20, 1, 0, 0}, {4, 19, 2, 31, 1}});
         },
         {{"Control", "TCP Server on port 23", "7", "21-21", ""},
          {"IO Master", "SPI", "1", "", "31-32"},
          {"S2 Slave", "UDP Server on port 4000", "3, 4", "21-21, 20-21", "32-32"}},
         {{19, {"Node 3", ""}}, {20, {"Node 1, 3, 3", ""}}, {30, {"", "Node 2"}}, {31, {"", "Node 2, 3"}}}},
        {"a range past byte 256 stops at the last row",
         [](ConfigImage& image) {
             // The nodes grid shows the range as configured, while the memory grid cuts it off.
             // Reading gives 250 + 1 = 251 to 250 + 10 = 260, but only rows 250 to 255 are marked.
             // Writing ends at 255 + 255 = 510, a sum that no longer fits in a byte, and marks
             // only row 255.
             image.nodeCount = 1;
             SetNode(image, 0, PROTOCOL_HOST_MASTER, 0x5000, 0, {{9, 250, 10, 255, 255}});
         },
         {{"Host Master", "Async serial COM1", "9", "251-260", "256-510"}},
         {{250, {"Node 1", ""}},
          {251, {"Node 1", ""}},
          {252, {"Node 1", ""}},
          {253, {"Node 1", ""}},
          {254, {"Node 1", ""}},
          {255, {"Node 1", "Node 1"}}}},
        {"a node without slaves leaves the memory columns empty",
         [](ConfigImage& image) {
             image.nodeCount = 2;
             SetNode(image, 0, PROTOCOL_CONTROL, 0x1000, 23, {});
             // Slave bytes past the count are stale and must not show.
             image.nodes[0].bytes[NodeRecord::kReadSize] = 8;
             image.nodes[0].bytes[NodeRecord::kWriteSize] = 8;
             SetNode(image, 1, PROTOCOL_NTP_CLIENT, 0x4000, 0, {});
         },
         {{"Control", "TCP Server on port 23", "", "", ""}, {"NTP Client", "UDP Client to 0.0.0.0:0", "", "", ""}},
         {}},
        {"seven nodes claimed: six shown, nothing read past the sixth slot",
         [](ConfigImage& image) {
             // The count is one more than the loop below fills, so the refresh has to limit itself
             // to the slots that exist instead of trusting nodeCount.
             image.nodeCount = 7;
             // Adding the slot to PROTOCOL_IO_MASTER relies on the protocol values being
             // consecutive in the order of the expected names. Each slot reads a single byte at
             // its own offset, so a row mixed up with its neighbour would show: slot 2 must give
             // slave 3 and "3-3".
             for (int slot = 0; slot < kMaxNodes; ++slot)
                 SetNode(image, slot, static_cast<uint8_t>(PROTOCOL_IO_MASTER + slot), 0x8000, 0,
                         {{static_cast<uint8_t>(slot + 1), static_cast<uint8_t>(slot), 1, 100, 0}});
             // Read as a seventh slot, these bytes would claim slaves of
             // a node 7 (and run past the end of the image).
             std::memset(image.carried, 0, sizeof image.carried);
             std::memset(image.ethernet.Bytes(), 3, EthernetBlock::kSize);
         },
         {{"IO Master", "SPI", "1", "1-1", ""},
          {"UCE Master", "SPI", "2", "2-2", ""},
          {"UCE Slave", "SPI", "3", "3-3", ""},
          {"S2 Master", "SPI", "4", "4-4", ""},
          {"S2 Slave", "SPI", "5", "5-5", ""},
          {"Genisys Master", "SPI", "6", "6-6", ""}},
         {{0, {"Node 1", ""}},
          {1, {"Node 2", ""}},
          {2, {"Node 3", ""}},
          {3, {"Node 4", ""}},
          {4, {"Node 5", ""}},
          {5, {"Node 6", ""}}}},
    };

    // One frame serves all cases, which is what makes leftovers from one refresh to the next
    // possible and testable.
    MakeFrame();
    for (const RefreshCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Start every case from a full display, so leftovers would show.
        frame->configData->SetDefaults();
        frame->configData->SetDefaultEthernet();
        // Size 255 from offset 0 marks rows 0 to 254 in both memory columns, so nearly the whole
        // table has text that the second refresh must remove.
        SetNode(frame->configData->image, 0, PROTOCOL_CONTROL, 0x1000, 23, {{1, 0, 255, 0, 255}});
        frame->RefreshDisplay();

        c.build(frame->configData->image);
        frame->RefreshDisplay();
        const Shown shown = ReadGrids(frame);
        // Walks the rows on display, not the expected ones, so rows after the last listed node are
        // checked for being empty too.
        for (size_t row = 0; row < shown.nodeRows.size(); ++row) {
            const std::vector<std::string>& expected = row < c.nodeRows.size() ? c.nodeRows[row] : kEmptyRow;
            EXPECT_EQ(shown.nodeRows[row], expected) << "nodes row " << row;
        }
        EXPECT_EQ(shown.memory, c.memory);
    }
}

TEST_F(FrameTest, RefreshShowsTheGeneralAndIpSettings)
{
    MakeFrame();
    // A reference into the frame's own data: assignments below change the image at once, but the
    // controls follow only when RefreshDisplay runs.
    ConfigImage& image = frame->configData->image;
    // The defaults as the window shows them after construction.
    EXPECT_FALSE(Find<wxCheckBox>(frame, "ID_CHECKBOX1")->GetValue());
    EXPECT_EQ(Find<wxSpinCtrl>(frame, "ID_SPINCTRLDATAAGE")->GetValue(), 60);
    EXPECT_EQ(Find<wxSpinCtrl>(frame, "ID_SPINCTRLSDLOGLEVEL")->GetValue(), 2);
    EXPECT_EQ(Find<wxSpinCtrl>(frame, "ID_SPINCTRLLOGAGE")->GetValue(), 30);
    EXPECT_EQ(Find<wxTextCtrl>(frame, "ID_TEXTCTRLLOGTEXT")->GetValue(), "normal");
    EXPECT_EQ(Find<wxTextCtrl>(frame, "ID_TEXTCTRL1")->GetValue(), "192.168.1.1");
    EXPECT_EQ(Find<wxTextCtrl>(frame, "ID_TEXTCTRL2")->GetValue(), "255.255.255.0");
    EXPECT_EQ(Find<wxTextCtrl>(frame, "ID_TEXTCTRL3")->GetValue(), "192.168.1.254");
    EXPECT_EQ(Find<wxTextCtrl>(frame, "ID_TEXTCTRL4")->GetValue(), "6003");
    EXPECT_EQ(Find<wxTextCtrl>(frame, "ID_TEXTCTRL6")->GetValue(), "F0:F1:F2:F3:F4:F5");
    EXPECT_EQ(ReadGrids(frame).nodeRows[0],
              (std::vector<std::string>{"Control", "TCP Server on port 23", "", "", ""}));

    image.writeProtect = 2;  // any nonzero value means on
    image.dataAge = 200;
    image.logLevel = 5;
    image.logAge = 0;
    // Laid out as in the Ethernet block: address, mask, gateway, six MAC bytes, then the boot
    // loader port with its high byte first. 0x17, 0x71 is 23 * 256 + 113 = 6001, which is the port
    // expected below.
    const uint8_t ethernet[22] = {10, 1, 2, 3, 255, 255, 0, 0, 10, 1, 0, 1, 0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F,
                                  0x17, 0x71, 0, 0};
    std::memcpy(image.ethernet.Bytes(), ethernet, sizeof ethernet);
    // Typed edits that were never stored are discarded.
    Find<wxTextCtrl>(frame, "ID_TEXTCTRL1")->ChangeValue("1.2.3.4");
    frame->RefreshDisplay();
    EXPECT_TRUE(Find<wxCheckBox>(frame, "ID_CHECKBOX1")->GetValue());
    EXPECT_EQ(Find<wxSpinCtrl>(frame, "ID_SPINCTRLDATAAGE")->GetValue(), 200);
    EXPECT_EQ(Find<wxSpinCtrl>(frame, "ID_SPINCTRLSDLOGLEVEL")->GetValue(), 5);
    EXPECT_EQ(Find<wxTextCtrl>(frame, "ID_TEXTCTRLLOGTEXT")->GetValue(), "everything!!");
    // Zero is a legal log age and must appear as it is, unlike the data age, whose range starts at
    // 5.
    EXPECT_EQ(Find<wxSpinCtrl>(frame, "ID_SPINCTRLLOGAGE")->GetValue(), 0);
    EXPECT_EQ(Find<wxTextCtrl>(frame, "ID_TEXTCTRL1")->GetValue(), "10.1.2.3");
    EXPECT_EQ(Find<wxTextCtrl>(frame, "ID_TEXTCTRL2")->GetValue(), "255.255.0.0");
    EXPECT_EQ(Find<wxTextCtrl>(frame, "ID_TEXTCTRL3")->GetValue(), "10.1.0.1");
    EXPECT_EQ(Find<wxTextCtrl>(frame, "ID_TEXTCTRL4")->GetValue(), "6001");
    EXPECT_EQ(Find<wxTextCtrl>(frame, "ID_TEXTCTRL6")->GetValue(), "0A:1B:2C:3D:4E:5F");

    // A data age below the spin range shows as its lower end.
    image.dataAge = 2;
    frame->RefreshDisplay();
    EXPECT_EQ(Find<wxSpinCtrl>(frame, "ID_SPINCTRLDATAAGE")->GetValue(), 5);
}

TEST_F(FrameTest, LogLevelWordFollowsTheSpinControl)
{
    MakeFrame();
    wxSpinCtrl* spin = Find<wxSpinCtrl>(frame, "ID_SPINCTRLSDLOGLEVEL");
    wxTextCtrl* word = Find<wxTextCtrl>(frame, "ID_TEXTCTRLLOGTEXT");
    // Indexed by the log level, so the order of the words is the mapping being tested.
    const char* const words[] = {"none", "important", "normal", "detailed", "debugging!", "everything!!"};
    // Counting down starts with a real change, since the default level is 2, and ends at 0. The
    // check after the loop depends on that last word being "none".
    for (int level = 5; level >= 0; --level) {
        // The spin control's own change event, through the frame's binding.
        SpinTo(spin, level);
        EXPECT_EQ(word->GetValue(), words[level]) << level;
    }
    // Data age and log age have no handler: their change events leave the
    // word alone, although the log-level spin now holds another level.
    spin->SetValue(3);
    // Setting the spin control from code sends no change event, so the word still belongs to level
    // 0. If either age control shared the log-level handler, its event would turn the word into
    // "detailed".
    for (const char* name : {"ID_SPINCTRLDATAAGE", "ID_SPINCTRLLOGAGE"}) {
        wxSpinCtrl* other = Find<wxSpinCtrl>(frame, name);
        SpinTo(other, other->GetValue() + 1);
        EXPECT_EQ(word->GetValue(), "none") << name;
    }
}

TEST_F(FrameTest, ClearDisplayEmptiesTheChosenGroupsOnly)
{
    const struct {
        // A bit set: 1 selects the device identity text, 2 the settings controls together with the
        // nodes grid, 3 both. With 0 the call must leave everything as it was.
        uint8_t flags;
        bool identityEmptied;
        bool settingsEmptied;
    } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};

    MakeFrame();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        // Ticks the checkbox before clearing, so that unticking it is a visible change.
        frame->configData->image.writeProtect = 1;
        // Reads rows 0 to 3 and writes rows 4 to 7, which puts text in both memory columns for the
        // comparison after the clear.
        SetNode(frame->configData->image, 0, PROTOCOL_CONTROL, 0x1000, 23, {{1, 0, 4, 4, 4}});
        frame->RefreshDisplay();
        frame->UpdateTitle();
        // The refresh at the end of a case is not relied on for the identity text, so it is put
        // back here; otherwise a case after an identity clear would start with an empty field.
        Find<wxTextCtrl>(frame, "ID_DEVICEIDTEXT")->ChangeValue("Varnholt Dorv 1.0");
        // Copies the bytes by value, since the image itself is what might change during the call.
        const std::vector<uint8_t> imageBefore(frame->configData->image.Bytes(),
                                               frame->configData->image.Bytes() + ConfigImage::kSize);
        const Shown gridsBefore = ReadGrids(frame);
        ASSERT_FALSE(gridsBefore.memory.empty());
        const wxString titleBefore = frame->GetTitle();

        frame->ClearDisplay(c.flags);

        EXPECT_EQ(Find<wxTextCtrl>(frame, "ID_DEVICEIDTEXT")->GetValue().empty(), c.identityEmptied);
        EXPECT_EQ(Find<wxCheckBox>(frame, "ID_CHECKBOX1")->GetValue(), !c.settingsEmptied);
        // Compares the text, because the numeric value of a spin control cannot tell an emptied
        // field from one holding a number.
        for (const char* spin : {"ID_SPINCTRLDATAAGE", "ID_SPINCTRLSDLOGLEVEL", "ID_SPINCTRLLOGAGE"})
            EXPECT_EQ(Find<wxSpinCtrl>(frame, spin)->GetTextValue().empty(), c.settingsEmptied) << spin;
        for (const char* text : {"ID_TEXTCTRL1", "ID_TEXTCTRL2", "ID_TEXTCTRL3", "ID_TEXTCTRL4", "ID_TEXTCTRL6"})
            EXPECT_EQ(Find<wxTextCtrl>(frame, text)->GetValue().empty(), c.settingsEmptied) << text;
        const Shown gridsAfter = ReadGrids(frame);
        // Works in both directions: the row must be empty when settings are cleared and must still
        // have content when they are not.
        EXPECT_EQ(gridsAfter.nodeRows[0] == kEmptyRow, c.settingsEmptied);
        // Never touched: the log-level word, the memory table, the title
        // and the image.
        EXPECT_EQ(Find<wxTextCtrl>(frame, "ID_TEXTCTRLLOGTEXT")->GetValue(), "normal");
        EXPECT_EQ(gridsAfter.memory, gridsBefore.memory);
        EXPECT_EQ(frame->GetTitle(), titleBefore);
        EXPECT_EQ(std::vector<uint8_t>(frame->configData->image.Bytes(),
                                       frame->configData->image.Bytes() + ConfigImage::kSize),
                  imageBefore);

        // The next refresh fills everything again.
        frame->RefreshDisplay();
        EXPECT_EQ(Find<wxSpinCtrl>(frame, "ID_SPINCTRLDATAAGE")->GetTextValue(), "60");
        EXPECT_EQ(Find<wxSpinCtrl>(frame, "ID_SPINCTRLSDLOGLEVEL")->GetTextValue(), "2");
        EXPECT_EQ(Find<wxSpinCtrl>(frame, "ID_SPINCTRLLOGAGE")->GetTextValue(), "30");
        EXPECT_EQ(Find<wxTextCtrl>(frame, "ID_TEXTCTRL1")->GetValue(), "192.168.1.1");
    }
}

TEST_F(FrameTest, StoreGeneralSettingsCopiesTheControlsIntoTheImage)
{
    MakeFrame();
    ConfigData& data = *frame->configData;
    wxCheckBox* protect = Find<wxCheckBox>(frame, "ID_CHECKBOX1");
    wxSpinCtrl* dataAge = Find<wxSpinCtrl>(frame, "ID_SPINCTRLDATAAGE");
    wxSpinCtrl* logLevel = Find<wxSpinCtrl>(frame, "ID_SPINCTRLSDLOGLEVEL");
    wxSpinCtrl* logAge = Find<wxSpinCtrl>(frame, "ID_SPINCTRLLOGAGE");

    protect->SetValue(true);
    dataAge->SetValue(123);
    logLevel->SetValue(0);
    logAge->SetValue(200);
    // Changing the controls from code must not mark the data as modified; only then does the later
    // check prove that StoreGeneralSettings set the flag.
    ASSERT_FALSE(data.modified);
    frame->StoreGeneralSettings();
    EXPECT_EQ(data.image.writeProtect, 1);
    EXPECT_EQ(data.image.dataAge, 123);
    EXPECT_EQ(data.image.logLevel, 0);
    EXPECT_EQ(data.image.logAge, 200);
    EXPECT_TRUE(data.modified);

    // Both age ranges end where their byte ends: 256 typed is refused,
    // so what the user sees is what is stored.
    protect->SetValue(false);
    // The string overload stands in for typing. Without the limit at 255, a value of 256 cut down
    // to one byte would be stored as 0.
    for (wxSpinCtrl* age : {dataAge, logAge}) {
        EXPECT_EQ(age->GetMax(), 255);
        age->SetValue("256");
        EXPECT_EQ(age->GetValue(), 255);
    }
    frame->StoreGeneralSettings();
    EXPECT_EQ(data.image.writeProtect, 0);
    EXPECT_EQ(data.image.dataAge, 255);
    EXPECT_EQ(data.image.logAge, 255);
    // Steps off the upper end and back again, to show that 254 and 255 are each stored exactly and
    // that the limit does not stick.
    dataAge->SetValue(254);
    logAge->SetValue(254);
    frame->StoreGeneralSettings();
    EXPECT_EQ(data.image.dataAge, 254);
    EXPECT_EQ(data.image.logAge, 254);
    dataAge->SetValue(255);
    logAge->SetValue(255);
    frame->StoreGeneralSettings();
    EXPECT_EQ(data.image.dataAge, 255);
    EXPECT_EQ(data.image.logAge, 255);

    // After a failed read emptied the spin controls, the image keeps what
    // it holds for them.
    data.image.dataAge = 77;
    // These values differ from the 255, 0 and 255 stored last, so a control that still handed over
    // its old number after being emptied would be noticed.
    data.image.logLevel = 4;
    data.image.logAge = 9;
    // No refresh comes between the new image values and this call, so the controls have never
    // shown them. They can survive the store only if blank spin controls are skipped.
    frame->ClearDisplay(2);
    frame->StoreGeneralSettings();
    EXPECT_EQ(data.image.dataAge, 77);
    EXPECT_EQ(data.image.logLevel, 4);
    EXPECT_EQ(data.image.logAge, 9);
}

// Returns a copy of the whole block, which stays valid as a "before" picture while the image
// changes.
std::vector<uint8_t> EthernetBytes(const ConfigData& data)
{
    return std::vector<uint8_t>(data.image.ethernet.Bytes(), data.image.ethernet.Bytes() + EthernetBlock::kSize);
}

TEST_F(FrameTest, ApplyIpSettingsStoresTheMacOnlyInMacEditingMode)
{
    // Without MAC editing the MAC text is not even checked: "not a MAC at all" is applied without
    // an error and the six stored bytes must be zero. With MAC editing the text is parsed, and
    // lower-case digits are accepted, so "9a:bc" becomes 0x9A, 0xBC.
    const struct {
        bool macEditing;
        const char* macText;
        uint8_t stored[6];
    } cases[] = {
        {false, "12:34:56:78:9A:BC", {0, 0, 0, 0, 0, 0}},
        {false, "not a MAC at all", {0, 0, 0, 0, 0, 0}},
        {true, "12:34:56:78:9a:bc", {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}},
    };
    MakeFrame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.macText);
        ConfigData& data = *frame->configData;
        data.SetDefaultEthernet();
        // The flag stays set from the previous case, so it is reset to make the later check speak
        // for this call alone.
        data.modified = false;
        // Must come before the edits, which it would overwrite. It also fills mask and gateway
        // with valid text; ApplyIpSettings refuses the lot when one of them is invalid.
        frame->RefreshDisplay();
        frame->macEditing = c.macEditing;
        Find<wxTextCtrl>(frame, "ID_TEXTCTRL1")->ChangeValue("10.0.0.7");
        Find<wxTextCtrl>(frame, "ID_TEXTCTRL4")->ChangeValue("6004");
        Find<wxTextCtrl>(frame, "ID_TEXTCTRL6")->ChangeValue(c.macText);

        SeenBox box;
        bool applied = false;
        // Optional lets the call pass without a dialog, and the recorder then proves that none
        // came up. A dialog that does appear is answered and counted instead of blocking the test.
        wxTEST_DIALOG(applied = frame->ApplyIpSettings(), ExpectError("").AnyMessage().Recording(&box).Optional());
        EXPECT_TRUE(applied);
        EXPECT_EQ(box.shown, 0);
        EXPECT_TRUE(data.modified);
        EXPECT_EQ(std::vector<uint8_t>(data.image.ethernet.ipAddress, data.image.ethernet.ipAddress + 4),
                  (std::vector<uint8_t>{10, 0, 0, 7}));
        EXPECT_EQ(std::vector<uint8_t>(data.image.ethernet.macAddress, data.image.ethernet.macAddress + 6),
                  std::vector<uint8_t>(c.stored, c.stored + 6));
        // The port is stored high byte first, so 6004 is held as 0x17, 0x74.
        EXPECT_EQ(GetBe16(data.image.ethernet.bootLoaderPort), 6004);
        // The field keeps showing what was typed until the next refresh.
        EXPECT_EQ(Find<wxTextCtrl>(frame, "ID_TEXTCTRL6")->GetValue(), c.macText);
    }
}

TEST_F(FrameTest, RefusedIpSettingsShowTheErrorBoxAndChangeNothing)
{
    // Each case spoils one field while the refresh keeps the others valid, so the refusal can be
    // traced to that field. 256 and 65536 are the first values too large for an address byte and a
    // 16-bit port. The MAC case needs editing mode, since its text is ignored otherwise.
    const struct {
        const char* name;
        bool macEditing;
        const char* field;
        const char* text;
    } cases[] = {
        {"IP address out of range", false, "ID_TEXTCTRL1", "256.1.1.1"},
        {"subnet mask too short", false, "ID_TEXTCTRL2", "255.255.255"},
        {"gateway empty", false, "ID_TEXTCTRL3", ""},
        {"boot loader port too large", false, "ID_TEXTCTRL4", "65536"},
        {"MAC not hexadecimal while editing it", true, "ID_TEXTCTRL6", "G0:1:2:3:4:5"},
    };
    MakeFrame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigData& data = *frame->configData;
        data.SetDefaultEthernet();
        data.modified = false;
        frame->RefreshDisplay();
        frame->macEditing = c.macEditing;
        Find<wxTextCtrl>(frame, c.field)->ChangeValue(c.text);
        // Taken after typing, just before applying, so the comparison covers only what
        // ApplyIpSettings does.
        const std::vector<uint8_t> before = EthernetBytes(data);

        SeenBox box;
        // Starts as the opposite of the expected result, so a call that never assigned it could
        // not pass.
        bool applied = true;
        // Not optional here: the test fails if the error box does not appear.
        wxTEST_DIALOG(applied = frame->ApplyIpSettings(), ExpectError("").AnyMessage().Recording(&box));
        EXPECT_FALSE(applied);
        EXPECT_EQ(box.shown, 1);
        EXPECT_EQ(box.message, "The Ethernet configuration looks invalid");
        EXPECT_EQ(box.caption, "Varnholt Dorv Config");
        EXPECT_TRUE(box.style & wxICON_ERROR);
        EXPECT_TRUE(box.style & wxOK);
        // The user can only acknowledge the message; the box offers no choice that the code would
        // have to act on.
        EXPECT_FALSE(box.style & (wxCANCEL | wxYES_NO));
        // Compares the complete block, so a refusal may not alter neighbouring fields either.
        EXPECT_EQ(EthernetBytes(data), before);
        EXPECT_FALSE(data.modified);
    }
}

TEST_F(FrameTest, AfterAFailedReadTheIpSettingsAreRefusedUntilRefilled)
{
    MakeFrame();
    // Empties the address fields but not the image, which is why a plain refresh is enough to
    // recover further down.
    frame->ClearDisplay(2);
    SeenBox box;
    bool applied = true;
    wxTEST_DIALOG(applied = frame->ApplyIpSettings(), ExpectError("").AnyMessage().Recording(&box));
    EXPECT_FALSE(applied);
    EXPECT_EQ(box.message, "The Ethernet configuration looks invalid");

    frame->RefreshDisplay();
    wxTEST_DIALOG(applied = frame->ApplyIpSettings(), ExpectError("").AnyMessage().Recording(&box).Optional());
    EXPECT_TRUE(applied);
    // The recorder is shared by both calls, so the count of 1 is the box from the refusal; a
    // second box from the successful call would make it 2.
    EXPECT_EQ(box.shown, 1);
}

}  // namespace

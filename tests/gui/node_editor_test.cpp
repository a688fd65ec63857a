// The node editor dialog run modally on a working record, and the
// holder's hand-over into it.
#include "config/ConfigData.h"
#include "nodeeditor/EditNodeDialog.h"
#include "nodeeditor/EditSlaves.h"
#include "nodeeditor/PanelTable.h"
#include "nodeeditor/SlaveRules.h"

#include "frame_helpers.h"
#include "support/ModalBoxes.h"
#include "modal_steps.h"
#include "panel_helpers.h"
#include "support/SupportedPairs.h"
#include "support/UserEvents.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// The text of the line inside the dialog. The box that refuses OK has its own wording, which the
// OK test checks separately.
const wxString kWarning = "This protocol/port combination is not supported";

using panel_test::Bytes;
namespace at = record_test::at;

// Builds a record whose bytes hold a running pattern, so a byte the dialog should have left alone
// shows up when it changes. Only the protocol, the kind and the slave count are then set to known
// values. Codes outside the lists are allowed, since some tests need them.
NodeRecord Node(uint8_t protocol, uint8_t kind)
{
    NodeRecord node;
    // Byte 0 is 0x40, byte 1 is 0x43, and so on. The cast keeps the low eight bits, so byte 64
    // (0x40 + 192 = 256) wraps to 0.
    for (size_t i = 0; i < NodeRecord::kSize; ++i)
        node.bytes[i] = static_cast<uint8_t>(0x40 + 3 * i);
    node.bytes[at::protocol] = protocol;
    // The kind sits in the top four bits of the port word and the pattern stays in the lower
    // twelve. With a word of 0x5ABC, kind 2 gives 0x2ABC.
    node.SetWord(at::portWord, static_cast<uint16_t>((node.Word(at::portWord) & 0x0FFF) | (kind << 12)));
    // The pattern would leave an arbitrary count here. Tests that want slaves set it through
    // WithSlaves.
    node.bytes[at::slaveCount] = 0;
    return node;
}

// Takes the record by value and returns the changed copy, so it can wrap a call to Node. All
// kMaxSlaves entries are filled, not just the first count, which lets a test see what happens to
// the entries beyond the count.
NodeRecord WithSlaves(NodeRecord node, uint8_t count)
{
    node.bytes[at::slaveCount] = count;
    for (int k = 0; k < kMaxSlaves; ++k) {
        // Entry k = 2 gets ID 3, reads 4 bytes from offset 20 and writes 2 bytes from offset 24,
        // so no two ranges of the pattern overlap. These offsets count from 0, while the grid
        // shows them counted from 1.
        node.bytes[at::slaveId + k] = static_cast<uint8_t>(k + 1);
        node.bytes[at::readOffset + k] = static_cast<uint8_t>(10 * k);
        node.bytes[at::readSize + k] = 4;
        node.bytes[at::writeOffset + k] = static_cast<uint8_t>(10 * k + 4);
        node.bytes[at::writeSize + k] = 2;
    }
    return node;
}

// Whether the stand-in pages write their own code on saving, as every
// real panel does.
bool standInsWriteTheirCode = true;

// A parameter panel of the test's own for one list item.  It shows one
// 16-bit field of a record of its own code (protocolParams for a
// protocol, the word at byte 9 for a port) and saves its code and that
// field, as a real panel does.
template <bool Port, int Index>
class StandInPanel : public wxPanel {
public:
    // Static, so the count outlives the panel, which is gone by the time the dialog has returned
    // and the test looks at it.
    static int saves;

    // The position and size are ignored. "start" stays in the field until a record with this
    // panel's own code is loaded, which is how a test tells a fresh page from one filled from the
    // record.
    StandInPanel(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&) : wxPanel(parent, id)
    {
        value = new wxTextCtrl(this, wxID_ANY, "start");
    }

    // List items count from 0 and record codes from 1, hence Index + 1: the page of item 4 loads
    // only from a record with code 5. For another code the text stays as it is and the call still
    // reports success.
    bool LoadFromNode(NodeRecord& node)
    {
        if (Code(node) == Index + 1)
            value->ChangeValue(wxString::Format("%u", node.Word(Field())));
        return true;
    }

    // Writes the code first and then the field, each into the record passed in. A page that still
    // shows "start" changes the code but leaves the field's bytes alone.
    bool SaveToNode(NodeRecord& node)
    {
        // Counted before anything is written, so a save that changes no byte is counted too.
        ++saves;
        // With the flag off neither branch runs, and the record keeps the code it came with even
        // though another item was chosen.
        if (standInsWriteTheirCode && Port)
            node.SetKind(Index + 1);
        else if (standInsWriteTheirCode)
            node.bytes[at::protocol] = Index + 1;
        // ToULong fails on text that is not a number, and then nothing is stored. A larger number
        // keeps its low 16 bits, so 65537 would be stored as 1.
        unsigned long number;
        if (value->GetValue().ToULong(&number))
            node.SetWord(Field(), static_cast<uint16_t>(number));
        return true;
    }

    // Created as a child of the panel, which therefore destroys it. It has to stay the first
    // child, because StandInValue looks there.
    wxTextCtrl* value;

private:
    // The offset of the one word this page shows; LoadFromNode and SaveToNode both go through it,
    // so they always mean the same field.
    static size_t Field() { return Port ? at::listenPort : at::protocolParams; }
    static int Code(const NodeRecord& node) { return Port ? node.Kind() : node.Protocol(); }
};

// Each pair of Port and Index is a class of its own with its own counter, so the saves of one page
// do not mix with those of another.
template <bool Port, int Index>
int StandInPanel<Port, Index>::saves = 0;

// The argument carries no value; it only lets the compiler deduce the numbers I. The first fold
// puts one panel class into each table entry, the second clears the counters, which would
// otherwise carry over from an earlier test in the same process.
template <size_t... I>
void StandInProtocols(std::index_sequence<I...>)
{
    ((protocolPanelKinds[I] = PanelKindOf<StandInPanel<false, I>>()), ...);
    ((StandInPanel<false, I>::saves = 0), ...);
}

// The same for the port table. Port is true here, so item 0 of this table and item 0 of the
// protocol table get different classes and different counters.
template <size_t... I>
void StandInPorts(std::index_sequence<I...>)
{
    ((portPanelKinds[I] = PanelKindOf<StandInPanel<true, I>>()), ...);
    ((StandInPanel<true, I>::saves = 0), ...);
}

// Finds the text field of the page standing at this position now. Choosing an item replaces a
// page, so the result must be fetched again after a choice and not kept. It is null when the page
// has no children or its first child is not a text control.
wxTextCtrl* StandInValue(wxNotebook* notebook, size_t page)
{
    wxWindow* panel = notebook->GetPage(page);
    wxWindowList& children = panel->GetChildren();
    return children.empty() ? nullptr : dynamic_cast<wxTextCtrl*>(children.front());
}

class NodeEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        wxSetAssertHandler(frame_test::FailOnAssert);
        // The saved arrays are members with the tables' own lengths, so sizeof covers the whole
        // table and not a pointer.
        std::memcpy(savedProtocols, protocolPanelKinds, sizeof savedProtocols);
        std::memcpy(savedPorts, portPanelKinds, sizeof savedPorts);
        // A test may switch this global off, and a switch left off would change what the pages of
        // the next test save.
        standInsWriteTheirCode = true;
    }

    void TearDown() override
    {
        // A step still waiting would otherwise be played to the first matching dialog of a later
        // test. Dropping it here keeps the failure in the test that caused it.
        EXPECT_EQ(DropPendingModalSteps(), 0u) << "a scripted dialog never opened";
        // TearDown also runs after a failed assertion, so the tables are restored however the test
        // body ended.
        std::memcpy(protocolPanelKinds, savedProtocols, sizeof savedProtocols);
        std::memcpy(portPanelKinds, savedPorts, sizeof savedPorts);
    }

    // Every list item gets a stand-in page.
    void StandInEverywhere()
    {
        // The sequences are made from the same counts as the tables, so a table that grows gets
        // its further entries filled without a change here.
        StandInProtocols(std::make_index_sequence<kProtocolChoiceCount>());
        StandInPorts(std::make_index_sequence<kPortChoiceCount>());
    }

    // Runs the dialog on node; step acts from inside its modal loop and
    // must end it.
    bool Run(NodeRecord& node, std::function<void(EditNodeDialog*)> step)
    {
        // Returns true when the user accepted. The record is written in place, and that happens
        // after Cancel as well, so a test that needs the old bytes must copy them before the call.
        return panel_test::RunEditor(node, std::move(step));
    }

    PanelKind savedProtocols[kProtocolChoiceCount];
    PanelKind savedPorts[kPortChoiceCount];
};

}  // namespace

// Codes in the record count from 1 and list items from 0. A code with no item in its list selects
// item 0, for the protocol and the port independently of each other.
TEST_F(NodeEditor, OpensOnTheRecordsProtocolAndPortOrOnTheFirstItems)
{
    const char* protocols[] = {"Control",     "IO Master",     "UCE Master",      "UCE Slave", "S2 Master",
                               "S2 Slave",    "Genisys Master", "Genisys Slave",  "Host Master", "Host Slave",
                               "NTP Client",  "Analogue Master", "Null"};
    const char* ports[] = {"TCP Server",   "TCP Client",  "UDP Server", "UDP Client",
                           "Async Serial", "Sync Serial", "Modem",      "SPI"};
    // Protocol 7 and kind 5 select items 6 and 4, Genisys Master and Async Serial. 13 and 8 are
    // the last codes with an item and 14 and 9 the first without one; 15 is the largest kind four
    // bits can hold.
    struct Case {
        uint8_t protocol;
        uint8_t kind;
        int protocolItem;
        int portItem;
    } cases[] = {
        {0, 0, 0, 0},   {1, 1, 0, 0},   {2, 2, 1, 1},  {7, 5, 6, 4},
        {13, 8, 12, 7}, {14, 9, 0, 0},  {255, 15, 0, 0},
    };
    for (const Case& c : cases) {
        NodeRecord node = Node(c.protocol, c.kind);
        Run(node, [&](EditNodeDialog* dialog) {
            // Checked before the loops below, which read a fixed number of strings from each list.
            ASSERT_EQ(dialog->ChoiceProtocol->GetCount(), 13u);
            ASSERT_EQ(dialog->ChoicePort->GetCount(), 8u);
            for (unsigned int i = 0; i < 13; ++i)
                EXPECT_EQ(dialog->ChoiceProtocol->GetString(i), protocols[i]);
            for (unsigned int i = 0; i < 8; ++i)
                EXPECT_EQ(dialog->ChoicePort->GetString(i), ports[i]);
            EXPECT_EQ(dialog->ChoiceProtocol->GetSelection(), c.protocolItem) << int(c.protocol);
            // The dialog keeps its own index beside the list's selection. Both must agree, also
            // when an unknown code fell back to the first item.
            EXPECT_EQ(dialog->protocolIndex, c.protocolItem) << int(c.protocol);
            EXPECT_EQ(dialog->ChoicePort->GetSelection(), c.portItem) << int(c.kind);
            EXPECT_EQ(dialog->portIndex, c.portItem) << int(c.kind);
            // Ends the modal loop; without it Run would not return.
            Click(dialog->ButtonCancel);
        });
    }
}

// Goes through the 13 by 8 pairs in one dialog and compares each with pairs_test::Supported, which
// takes list items and not record codes. The warning must follow a change of either list, so each
// pair is reached twice.
TEST_F(NodeEditor, SupportedPairsAndTheWarningLine)
{
    NodeRecord node = Node(PROTOCOL_CONTROL, PORT_TCP_SERVER);
    Run(node, [&](EditNodeDialog* dialog) {
        EXPECT_EQ(dialog->StaticTextWarning->GetLabel(), "");
        for (int protocol = 0; protocol < kProtocolChoiceCount; ++protocol) {
            for (int port = 0; port < kPortChoiceCount; ++port) {
                const bool expected = pairs_test::Supported(protocol, port);
                // Reach the pair from both sides: port chosen last, then
                // protocol chosen last.
                Choose(dialog->ChoiceProtocol, protocol);
                // The port is the last choice here, so the warning checked next comes from the
                // port list's handler.
                Choose(dialog->ChoicePort, port);
                EXPECT_EQ(dialog->IsCombinationSupported(), expected) << protocol << "/" << port;
                EXPECT_EQ(dialog->StaticTextWarning->GetLabel(), expected ? wxString() : kWarning)
                    << protocol << "/" << port;
                // Moves away first, so that choosing the port again is a real change. Adding 5
                // modulo 8 can never give the same port: 6 leads to 3.
                Choose(dialog->ChoicePort, (port + 5) % kPortChoiceCount);
                Choose(dialog->ChoicePort, port);
                // Steps to the next protocol and back, 12 wrapping to 0, so this time the protocol
                // list's handler has to bring the warning up to date.
                Choose(dialog->ChoiceProtocol, (protocol + 1) % kProtocolChoiceCount);
                Choose(dialog->ChoiceProtocol, protocol);
                EXPECT_EQ(dialog->StaticTextWarning->GetLabel(), expected ? wxString() : kWarning)
                    << protocol << "/" << port;
            }
        }
        Click(dialog->ButtonCancel);
    });
}

// A refused OK must keep the same dialog running, so the user can correct the pair and click OK
// again. The test does just that within one modal run.
TEST_F(NodeEditor, OkIsRefusedWithABoxUntilThePairIsSupported)
{
    NodeRecord node = Node(PROTOCOL_IO_MASTER, PORT_TCP_SERVER);
    bool ended = false;
    const bool accepted = Run(node, [&](EditNodeDialog* dialog) {
        EXPECT_EQ(dialog->StaticTextWarning->GetLabel(), kWarning);
        SeenBox box;
        // The box is modal too, so it has to be answered from inside the click. Its text is
        // accepted as it comes and recorded, and the checks below then report a difference in the
        // message, the caption or the style separately.
        wxTEST_DIALOG(Click(dialog->ButtonOK), ExpectBox("", wxOK | wxICON_INFORMATION, wxID_OK).AnyMessage().Recording(&box));
        EXPECT_EQ(box.shown, 1);
        EXPECT_EQ(box.message, "Sorry, this protocol/port combination is not supported.");
        EXPECT_EQ(box.caption, "Varnholt Dorv Config");
        // The mask keeps the button and icon bits, so other style bits the box may carry do not
        // matter.
        EXPECT_EQ(box.style & (wxOK | wxCANCEL | wxYES_NO | wxICON_MASK), wxOK | wxICON_INFORMATION);
        EXPECT_TRUE(dialog->IsModal());

        Choose(dialog->ChoicePort, PORT_SPI - 1);
        EXPECT_EQ(dialog->StaticTextWarning->GetLabel(), "");
        // Set just before the second OK, which shows that the step got past the refusal and ended
        // the dialog on purpose.
        ended = true;
        Click(dialog->ButtonOK);
    });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(accepted);
}

// The OK click after Escape must still be the one that ends the dialog: had Escape ended it, Run
// would not report acceptance.
TEST_F(NodeEditor, EscapeDoesNotCloseTheDialog)
{
    NodeRecord node = Node(PROTOCOL_NULL, PORT_SPI);
    const bool accepted = Run(node, [](EditNodeDialog* dialog) {
        PressEscape(dialog->ChoiceProtocol);
        EXPECT_TRUE(dialog->IsModal());
        Click(dialog->ButtonOK);
    });
    EXPECT_TRUE(accepted);
}

TEST_F(NodeEditor, ThreePagesProtocolFirstWithTheirTitles)
{
    StandInEverywhere();
    // Two page titles differ from the list: "Async Serial" and "Sync Serial" there are "Serial
    // Async" and "Serial Sync" here. Protocol pages use the list's text unchanged, as the second
    // loop checks.
    const char* portTitles[] = {"TCP Server",   "TCP Client",  "UDP Server", "UDP Client",
                                "Serial Async", "Serial Sync", "Modem",      "SPI"};
    NodeRecord node = Node(PROTOCOL_HOST_MASTER, PORT_MODEM);
    Run(node, [&](EditNodeDialog* dialog) {
        wxNotebook* notebook = dialog->Notebook;
        ASSERT_EQ(notebook->GetPageCount(), 3u);
        // The port page is built last, yet the protocol page is shown.
        EXPECT_EQ(notebook->GetSelection(), 0);
        EXPECT_EQ(notebook->GetPageText(0), "Host Master");
        EXPECT_EQ(notebook->GetPageText(1), "Modem");
        EXPECT_EQ(notebook->GetPageText(2), "Slaves");
        EXPECT_EQ(notebook->GetPage(2), dialog->slavesPanel);
        // A port choice replaces page 1 and brings it to the front, while the Slaves page keeps
        // its place behind it. The loop below checks the same for protocols and page 0.
        for (int port = 0; port < kPortChoiceCount; ++port) {
            Choose(dialog->ChoicePort, port);
            ASSERT_EQ(notebook->GetPageCount(), 3u);
            EXPECT_EQ(notebook->GetPageText(1), portTitles[port]);
            EXPECT_EQ(notebook->GetPage(1), dialog->portPanels[port]);
            EXPECT_EQ(notebook->GetSelection(), 1);
            EXPECT_EQ(notebook->GetPageText(2), "Slaves");
        }
        for (int protocol = 0; protocol < kProtocolChoiceCount; ++protocol) {
            Choose(dialog->ChoiceProtocol, protocol);
            ASSERT_EQ(notebook->GetPageCount(), 3u);
            EXPECT_EQ(notebook->GetPageText(0), dialog->ChoiceProtocol->GetString(protocol));
            EXPECT_EQ(notebook->GetPage(0), dialog->protocolPanels[protocol]);
            EXPECT_EQ(notebook->GetSelection(), 0);
            EXPECT_EQ(notebook->GetPage(2), dialog->slavesPanel);
        }
        Click(dialog->ButtonCancel);
    });
    // Once the dialog is done its pages are gone.
}

// Leaving an item throws its page away, with what was typed there. The working record is not
// written before the dialog ends, so coming back loads the record's values: 4660 is overtyped with
// 999, the Genisys page shows "start", and the S2 page then shows 4660 again.
TEST_F(NodeEditor, GoingBackToAnItemShowsTheRecordsValuesAgain)
{
    StandInEverywhere();
    NodeRecord node = Node(PROTOCOL_S2_MASTER, PORT_UDP_SERVER);
    node.SetWord(at::protocolParams, 4660);
    node.SetWord(at::listenPort, 502);
    const std::vector<uint8_t> before = Bytes(node);
    const bool accepted = Run(node, [](EditNodeDialog* dialog) {
        wxNotebook* notebook = dialog->Notebook;
        EXPECT_EQ(StandInValue(notebook, 0)->GetValue(), "4660");
        EXPECT_EQ(StandInValue(notebook, 1)->GetValue(), "502");
        // These two values must be lost: neither may come back with the page nor reach the record.
        StandInValue(notebook, 0)->ChangeValue("999");
        StandInValue(notebook, 1)->ChangeValue("888");

        Choose(dialog->ChoiceProtocol, PROTOCOL_GENISYS_MASTER - 1);
        Choose(dialog->ChoicePort, PORT_TCP_CLIENT - 1);
        // Another item's page starts from its own values.
        EXPECT_EQ(StandInValue(notebook, 0)->GetValue(), "start");
        EXPECT_EQ(StandInValue(notebook, 1)->GetValue(), "start");

        Choose(dialog->ChoiceProtocol, PROTOCOL_S2_MASTER - 1);
        Choose(dialog->ChoicePort, PORT_UDP_SERVER - 1);
        EXPECT_EQ(StandInValue(notebook, 0)->GetValue(), "4660");
        EXPECT_EQ(StandInValue(notebook, 1)->GetValue(), "502");
        EXPECT_EQ(notebook->GetPageCount(), 3u);
        Click(dialog->ButtonOK);
    });
    EXPECT_TRUE(accepted);
    // The final pages write back what they loaded, so the bytes are unchanged even though OK saved
    // them.
    EXPECT_EQ(Bytes(node), before);
    // Only the pages standing at the end are saved, once each.
    EXPECT_EQ((StandInPanel<false, PROTOCOL_S2_MASTER - 1>::saves), 1);
    EXPECT_EQ((StandInPanel<false, PROTOCOL_GENISYS_MASTER - 1>::saves), 0);
    EXPECT_EQ((StandInPanel<true, PORT_UDP_SERVER - 1>::saves), 1);
    EXPECT_EQ((StandInPanel<true, PORT_TCP_CLIENT - 1>::saves), 0);
}

TEST_F(NodeEditor, AProtocolChangeLeavesThePortAndSlavesPagesAsEdited)
{
    // Only the protocol page is rebuilt: what the user typed into the
    // port page and the slave table stays, in the same windows.
    StandInEverywhere();
    NodeRecord node = WithSlaves(Node(PROTOCOL_UCE_MASTER, PORT_UDP_SERVER), 2);
    const bool accepted = Run(node, [](EditNodeDialog* dialog) {
        wxNotebook* notebook = dialog->Notebook;
        // Kept as a pointer, because equal text alone would not prove that the page was left
        // standing and not rebuilt.
        wxWindow* portPage = notebook->GetPage(1);
        StandInValue(notebook, 1)->ChangeValue("888");
        wxGrid* grid = dialog->slavesPanel->GridSlaves;
        grid->SetCellValue(kSlaveRowId, 1, "42");
        // Ends on the protocol the record came with, so the pair is the original one again when OK
        // is clicked.
        for (int protocol : {PROTOCOL_S2_MASTER, PROTOCOL_GENISYS_SLAVE, PROTOCOL_HOST_SLAVE, PROTOCOL_UCE_MASTER}) {
            Choose(dialog->ChoiceProtocol, protocol - 1);
            ASSERT_EQ(notebook->GetPageCount(), 3u) << protocol;
            EXPECT_EQ(notebook->GetPage(1), portPage) << protocol;
            EXPECT_EQ(StandInValue(notebook, 1)->GetValue(), "888") << protocol;
            EXPECT_EQ(dialog->slavesPanel->GridSlaves, grid) << protocol;
            EXPECT_EQ(grid->GetCellValue(kSlaveRowId, 1), "42") << protocol;
        }
        Click(dialog->ButtonOK);
    });
    EXPECT_TRUE(accepted);
    // The kept page is also the one that gets saved: the edits made before the four protocol
    // changes arrive in the record.
    EXPECT_EQ(node.Word(at::listenPort), 888);
    EXPECT_EQ(node.bytes[at::slaveCount], 2);
    EXPECT_EQ(node.bytes[at::slaveId + 1], 42);
}

TEST_F(NodeEditor, ChosenPagesAreSavedAfterCancelToo)
{
    // Run writes the copy whatever the user chose; discarding it is the
    // caller's part.
    StandInEverywhere();
    // Neither code has an item, so the dialog opens on Control and TCP Server. The codes found
    // afterwards can therefore come only from the pages chosen in the step.
    NodeRecord node = Node(0, 0);
    const bool accepted = Run(node, [](EditNodeDialog* dialog) {
        Choose(dialog->ChoiceProtocol, PROTOCOL_HOST_SLAVE - 1);
        Choose(dialog->ChoicePort, PORT_SPI - 1);
        StandInValue(dialog->Notebook, 0)->ChangeValue("7");
        Click(dialog->ButtonCancel);
    });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(node.Protocol(), PROTOCOL_HOST_SLAVE);
    EXPECT_EQ(node.Kind(), PORT_SPI);
    EXPECT_EQ(node.ProtocolParams(), 7);
}

TEST_F(NodeEditor, UnknownCodesOpenTheFirstPagesFromTheirOwnValues)
{
    StandInEverywhere();
    for (uint8_t code : {0, 14, 255}) {
        // Gives each code a kind outside 1 to 8: code 0 gets kind 0, code 14 gets 9 + 0 = 9, and
        // code 255 gets 9 + 3 = 12.
        NodeRecord node = Node(code, static_cast<uint8_t>(code == 0 ? 0 : 9 + code % 7));
        // Puts a known value into the lower twelve bits and keeps the kind above them, so the word
        // after saving can be compared as a whole.
        node.SetWord(at::portWord, static_cast<uint16_t>((node.Word(at::portWord) & 0xF000) | 0xABC));
        const bool accepted = Run(node, [](EditNodeDialog* dialog) {
            EXPECT_EQ(dialog->Notebook->GetPageText(0), "Control");
            EXPECT_EQ(dialog->Notebook->GetPageText(1), "TCP Server");
            EXPECT_EQ(StandInValue(dialog->Notebook, 0)->GetValue(), "start");
            EXPECT_EQ(StandInValue(dialog->Notebook, 1)->GetValue(), "start");
            Click(dialog->ButtonOK);
        });
        EXPECT_TRUE(accepted);
        // What is written is the code of the pages shown.
        EXPECT_EQ(node.Protocol(), PROTOCOL_CONTROL) << int(code);
        // Kind 1 is TCP Server, the page shown. The lower bits 0xABC survive, so saving replaces
        // the kind alone and not the whole port word.
        EXPECT_EQ(node.PortWord(), 0x1ABC) << int(code);
    }
}

TEST_F(NodeEditor, ControlAndNtpClientLeaveWithoutSlaves)
{
    // The record starts with four slaves in each case, so slaveCount is 0 where the dialog cleared
    // it and 4 where it stored the page. In the case with S2 Master in the record, Control chosen
    // and no code written, the record stays S2 Master and yet ends with 0 slaves.
    struct Case {
        bool writesCode;  // the pages write their code, as every real one does
        uint8_t recordProtocol;
        int chosenProtocol;  // -1: keep the record's
        uint8_t slaveCount;
        uint8_t storedProtocol;
    } cases[] = {
        {true, PROTOCOL_CONTROL, -1, 0, PROTOCOL_CONTROL},
        {true, PROTOCOL_NTP_CLIENT, -1, 0, PROTOCOL_NTP_CLIENT},
        {true, PROTOCOL_S2_MASTER, PROTOCOL_CONTROL - 1, 0, PROTOCOL_CONTROL},
        {true, PROTOCOL_HOST_SLAVE, PROTOCOL_NTP_CLIENT - 1, 0, PROTOCOL_NTP_CLIENT},
        // An unknown code opens as Control and is stored as Control.
        {true, 0, -1, 0, PROTOCOL_CONTROL},
        // Other protocols store the Slaves page.
        {true, PROTOCOL_CONTROL, PROTOCOL_S2_MASTER - 1, 4, PROTOCOL_S2_MASTER},
        {true, PROTOCOL_GENISYS_SLAVE, -1, 4, PROTOCOL_GENISYS_SLAVE},
        // The chosen item decides, not the code a page wrote: with pages
        // that write no code, a Control or NTP Client choice still leaves
        // without slaves, and so does a record whose unknown code opens
        // as Control.
        {false, PROTOCOL_S2_MASTER, PROTOCOL_CONTROL - 1, 0, PROTOCOL_S2_MASTER},
        {false, PROTOCOL_HOST_SLAVE, PROTOCOL_NTP_CLIENT - 1, 0, PROTOCOL_HOST_SLAVE},
        {false, PROTOCOL_HOST_SLAVE, PROTOCOL_UCE_SLAVE - 1, 4, PROTOCOL_HOST_SLAVE},
        {false, 0, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "codes written " << c.writesCode << ", record "
                                        << int(c.recordProtocol) << ", chosen " << c.chosenProtocol);
        StandInEverywhere();
        // Must be set before Run, because the pages read it when they are saved.
        standInsWriteTheirCode = c.writesCode;
        NodeRecord node = WithSlaves(Node(c.recordProtocol, PORT_UDP_CLIENT), 4);
        const std::vector<uint8_t> before = Bytes(node);
        const bool accepted = Run(node, [&](EditNodeDialog* dialog) {
            if (c.chosenProtocol >= 0)
                Choose(dialog->ChoiceProtocol, c.chosenProtocol);
            Click(dialog->ButtonOK);
        });
        EXPECT_TRUE(accepted);
        EXPECT_EQ(node.Protocol(), c.storedProtocol);
        EXPECT_EQ(node.bytes[at::slaveCount], c.slaveCount) << int(c.recordProtocol);
        // The arrays keep their bytes either way (the grid saves back what
        // it loaded).
        for (size_t i = at::slaveId; i < at::pollTime; ++i)
            EXPECT_EQ(node.bytes[i], before[i]) << int(c.recordProtocol) << " byte " << i;
    }
}

// Runs with the real panels. Column 1 is the second slave, which the record did not count at
// first; giving it an ID raises the stored count from 1 to 2. The read offset typed as 100 is
// stored as 99, since the grid counts bytes from 1 and the record from 0.
TEST_F(NodeEditor, SlavesPageEditsReachTheRecord)
{
    NodeRecord node = WithSlaves(Node(PROTOCOL_UCE_SLAVE, PORT_ASYNC_SERIAL), 1);
    const bool accepted = Run(node, [](EditNodeDialog* dialog) {
        wxGrid* grid = dialog->slavesPanel->GridSlaves;
        grid->SetCellValue(0, 1, "42");
        grid->SetCellValue(1, 1, "100");
        grid->SetCellValue(2, 1, "8");
        Click(dialog->ButtonOK);
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(node.bytes[at::slaveCount], 2);
    EXPECT_EQ(node.bytes[at::slaveId + 1], 42);
    EXPECT_EQ(node.bytes[at::readOffset + 1], 99);
    EXPECT_EQ(node.bytes[at::readSize + 1], 8);
}

// What the user typed into a cell whose editor is still open when OK is
// clicked counts as if the cell had been left: checked and clamped as
// such an edit is, then saved.  The grid itself would take the text only
// once its editor loses the focus, which can come after the dialog ended.
TEST_F(NodeEditor, TextLeftInAnOpenCellEditorIsTakenAsAnEditOnOk)
{
    // For the read offset, 300 is clamped to 253 in the grid and stored as 252, so four bytes from
    // there end exactly at byte 256. An ID of -5 is clamped to 0 and still counts as a slave,
    // whereas "abc" leaves none.
    struct Case {
        int row;
        int col;
        const char* typed;
        uint8_t slaveCount;
        size_t offset;  // a byte of the record the edit decides
        uint8_t stored;
    } cases[] = {
        {kSlaveRowId, 1, "42", 2, at::slaveId + 1, 42},
        // Slave 1 reads 4 bytes, so its range may start at byte 253 at most.
        {kSlaveRowReadOffset, 0, "300", 1, at::readOffset, 252},
        {kSlaveRowId, 0, "-5", 1, at::slaveId, 0},
        // Not a number: the cell is emptied and its slave dropped.
        {kSlaveRowId, 0, "abc", 0, at::slaveCount, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " column " << c.col << " \"" << c.typed << '"');
        NodeRecord node = WithSlaves(Node(PROTOCOL_UCE_SLAVE, PORT_ASYNC_SERIAL), 1);
        const bool accepted = Run(node, [&](EditNodeDialog* dialog) {
            // Brings the Slaves page to the front before its cell editor is opened. The page is
            // looked up and not assumed to be at a fixed position.
            dialog->Notebook->SetSelection(static_cast<size_t>(dialog->Notebook->FindPage(dialog->slavesPanel)));
            wxGrid* grid = dialog->slavesPanel->GridSlaves;
            // An empty string means the text got into the editor; anything else is the reason it
            // did not and appears in the failure.
            ASSERT_EQ(TypeIntoCellEditor(grid, c.row, c.col, c.typed), "");
            Click(dialog->ButtonOK);
            // Proves that the case was really tested: had the editor closed earlier, the grid
            // would have taken the text by itself and OK would have had nothing left to collect.
            EXPECT_TRUE(grid->IsCellEditControlShown()) << "the editor was closed before OK";
        });
        EXPECT_TRUE(accepted);
        EXPECT_EQ(node.bytes[at::slaveCount], c.slaveCount);
        EXPECT_EQ(node.bytes[c.offset], c.stored);
    }
}

TEST_F(NodeEditor, ControlsCarryTheirIdentifiersAsNames)
{
    // Built but never shown, so no modal step is needed and the dialog simply ends with the scope.
    EditNodeDialog dialog(nullptr, -1, wxDefaultPosition, wxDefaultSize);
    panel_test::ExpectControls(&dialog, dialog.Panel1,
                               {
                                   {"ID_STATICTEXT1", EditNodeDialog::ID_STATICTEXT1},
                                   {"ID_STATICTEXT2", EditNodeDialog::ID_STATICTEXT2},
                                   {"ID_CHOICEPROTOCOL", EditNodeDialog::ID_CHOICEPROTOCOL},
                                   {"ID_CHOICEPORT", EditNodeDialog::ID_CHOICEPORT},
                                   {"ID_STATICTEXTWARNING", EditNodeDialog::ID_STATICTEXTWARNING},
                                   {"ID_NOTEBOOK", EditNodeDialog::ID_NOTEBOOK},
                                   {"ID_BUTTONOK", EditNodeDialog::ID_BUTTONOK},
                                   {"ID_BUTTONCANCEL", EditNodeDialog::ID_BUTTONCANCEL},
                                   {"ID_PANEL1", EditNodeDialog::ID_PANEL1},
                               });
    // Neither button is the toolkit's OK or Cancel, so Escape finds none.
    EXPECT_EQ(dialog.FindWindow(wxID_OK), nullptr);
    EXPECT_EQ(dialog.FindWindow(wxID_CANCEL), nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Edit Node");
    EXPECT_EQ(dialog.ButtonOK->GetLabel(), "OK");
    EXPECT_EQ(dialog.ButtonCancel->GetLabel(), "Cancel");
}

// The hand-over: the slot changes only when the user accepts.
class HandOver : public NodeEditor {
protected:
    void SetUp() override
    {
        NodeEditor::SetUp();
        // Two nodes are in use: a Control node, which loses its slaves on OK, and a UCE Master,
        // which keeps them. Index 2 is therefore the first without a node.
        data.image.nodeCount = 2;
        data.image.nodes[0] = WithSlaves(Node(PROTOCOL_CONTROL, PORT_TCP_SERVER), 3);
        data.image.nodes[1] = WithSlaves(Node(PROTOCOL_UCE_MASTER, PORT_ASYNC_SERIAL), 2);
        data.modified = false;
    }

    // Copies the whole image, including the slots beyond the node count, so a write to a wrong
    // slot is noticed too.
    std::vector<uint8_t> Image() const
    {
        return std::vector<uint8_t>(data.image.Bytes(), data.image.Bytes() + ConfigImage::kSize);
    }

    ConfigData data;
};

TEST_F(HandOver, CancelAndTheCloseBoxLeaveSlotAndModifiedAlone)
{
    StandInEverywhere();
    for (bool closeBox : {false, true}) {
        // Tried with the flag both ways: starting from false shows that cancelling does not set
        // it, starting from true that it does not clear it.
        for (bool wasModified : {false, true}) {
            data.modified = wasModified;
            const std::vector<uint8_t> before = Image();
            bool ran = false;
            // Queued before EditNode is called, because that call does not return until the dialog
            // has ended.
            WhenModal<EditNodeDialog>([&](EditNodeDialog* dialog) {
                ran = true;
                // Change everything the editor can change.
                Choose(dialog->ChoiceProtocol, PROTOCOL_HOST_SLAVE - 1);
                // Both lists are set before the fields are filled in, since each choice replaces
                // the page that holds the typed value.
                Choose(dialog->ChoicePort, PORT_MODEM - 1);
                StandInValue(dialog->Notebook, 0)->ChangeValue("12345");
                StandInValue(dialog->Notebook, 1)->ChangeValue("54321");
                dialog->slavesPanel->GridSlaves->SetCellValue(0, 5, "77");
                if (closeBox)
                    dialog->Close();
                else
                    Click(dialog->ButtonCancel);
            });
            EXPECT_FALSE(data.EditNode(nullptr, 0, 0)) << closeBox;
            // EditNode also returns false when it opens nothing, so the result alone would not
            // show that a dialog was cancelled.
            EXPECT_TRUE(ran);
            EXPECT_EQ(Image(), before) << closeBox;
            EXPECT_EQ(data.modified, wasModified) << closeBox;
        }
    }
}

// Only OK lets a value still in an open cell editor reach the image.
TEST_F(HandOver, OpenCellEditorReachesTheSlotOnlyOnOk)
{
    enum Ending { OK, CANCEL, CLOSE_BOX };
    for (Ending ending : {OK, CANCEL, CLOSE_BOX}) {
        SCOPED_TRACE(ending == OK ? "OK" : ending == CANCEL ? "Cancel" : "close box");
        data.modified = false;
        const std::vector<uint8_t> before = Image();
        WhenModal<EditNodeDialog>([&](EditNodeDialog* dialog) {
            dialog->Notebook->SetSelection(static_cast<size_t>(dialog->Notebook->FindPage(dialog->slavesPanel)));
            // Column 2 is the third slave, one more than node 2 of the image has. If the text is
            // taken, the count rises from 2 to 3; if not, the image stays byte for byte the same.
            ASSERT_EQ(TypeIntoCellEditor(dialog->slavesPanel->GridSlaves, kSlaveRowId, 2, "42"), "");
            if (ending == OK)
                Click(dialog->ButtonOK);
            else if (ending == CANCEL)
                Click(dialog->ButtonCancel);
            else
                dialog->Close();
        });
        // The result and the modified flag go together: both are true after OK and false after the
        // other two endings.
        EXPECT_EQ(data.EditNode(nullptr, 1, 1), ending == OK);
        EXPECT_EQ(data.modified, ending == OK);
        if (ending == OK) {
            const NodeRecord& node = data.image.nodes[1];
            EXPECT_EQ(node.bytes[at::slaveCount], 3);
            EXPECT_EQ(node.bytes[at::slaveId + 2], 42);
        } else {
            EXPECT_EQ(Image(), before);
        }
    }
}

TEST_F(HandOver, OkWithoutChangesRewritesTheSlotAndSetsModified)
{
    // Pages that save back what they loaded, whatever the real panels
    // make of these patterned bytes: the hand-over is under test here.
    StandInEverywhere();
    // The first node starts at byte 5 of the image, so its slave count is the one byte expected to
    // differ; the rest must come back unchanged.
    std::vector<uint8_t> expected = Image();
    // The Control node leaves without slaves; the UCE Master keeps its own.
    expected[5 + at::slaveCount] = 0;
    for (uint8_t index : {0, 1}) {
        data.modified = false;
        WhenModal<EditNodeDialog>([](EditNodeDialog* dialog) { Click(dialog->ButtonOK); });
        // The last argument is 0 for the first node and 9 for the second, and the expected image
        // is the same whatever it is.
        EXPECT_TRUE(data.EditNode(nullptr, index, static_cast<uint8_t>(9 * index))) << int(index);
        // Accepting sets the flag even where no byte changed, as for the second node: the dialog's
        // result decides, not a comparison.
        EXPECT_TRUE(data.modified) << int(index);
    }
    EXPECT_EQ(Image(), expected);
}

TEST_F(HandOver, IndexWithoutANodeOpensNothing)
{
    const std::vector<uint8_t> before = Image();
    // 2 is the first index past the node count, 5 the last slot of the image, 6 the first past the
    // slots and 255 the largest index the type can hold.
    for (uint8_t index : {2, 5, 6, 255}) {
        // Cancels a dialog that opened all the same, so the test ends.
        WhenModal<EditNodeDialog>([](EditNodeDialog* dialog) { Click(dialog->ButtonCancel); });
        EXPECT_FALSE(data.EditNode(nullptr, index, 0)) << int(index);
        // A step still waiting proves that no editor opened. Dropping it also empties the queue
        // for the next index and for the check in TearDown.
        EXPECT_EQ(DropPendingModalSteps(), 1u) << "a dialog opened for node " << int(index);
    }
    // A node count beyond the six slots still opens no seventh.
    data.image.nodeCount = 200;
    WhenModal<EditNodeDialog>([](EditNodeDialog* dialog) { Click(dialog->ButtonCancel); });
    // Index 6 is below the count of 200, so the count alone would let it through; the number of
    // slots has to stop it.
    EXPECT_FALSE(data.EditNode(nullptr, 6, 0));
    EXPECT_EQ(DropPendingModalSteps(), 1u);
    // Put back before the comparison, as the count is itself part of the image.
    data.image.nodeCount = 2;
    EXPECT_FALSE(data.modified);
    EXPECT_EQ(Image(), before);
}

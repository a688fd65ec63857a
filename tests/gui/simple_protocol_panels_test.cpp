// The Control, Null, NTP Client, IO Master and UCE pages: their controls,
// what each makes of stored words and typed values, what a record of
// another protocol leaves them with, and the node editor running them.
#include "nodeeditor/EditNodeDialog.h"
#include "nodeeditor/protocols/EditProtocolControl.h"
#include "nodeeditor/protocols/EditProtocolIoMaster.h"
#include "nodeeditor/protocols/EditProtocolNtpClient.h"
#include "nodeeditor/protocols/EditProtocolNull.h"
#include "nodeeditor/protocols/EditProtocolUceMaster.h"
#include "nodeeditor/protocols/EditProtocolUceSlave.h"

#include "panel_helpers.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <vector>

using panel_test::Bytes;
using panel_test::ExpectControls;
using panel_test::ExpectSameBytesBut;
using panel_test::Hosted;
using panel_test::kNoDataList;
using panel_test::LoadThenSave;
using panel_test::Patterned;
using panel_test::RunEditor;
namespace at = record_test::at;

namespace {

// Starts from a patterned record, so the bytes a page has no business writing hold known values,
// and a stray write shows when the whole record is compared later. The word is set after the
// pattern so that the pattern cannot overwrite it.
NodeRecord WithParams(uint8_t protocol, uint16_t params, uint8_t kind = PORT_UDP_CLIENT)
{
    NodeRecord node = Patterned(protocol, kind);
    node.SetWord(at::protocolParams, params);
    return node;
}

// What a save that writes only the protocol byte and protocolParams must
// leave: every other byte as before.
NodeRecord Saved(NodeRecord before, uint8_t protocol, uint16_t params)
{
    // The record came in by value, so the caller's copy stays as it was and can still serve as the
    // reference for other checks.
    before.bytes[at::protocol] = protocol;
    before.SetWord(at::protocolParams, params);
    return before;
}

// Gives the label used in failure messages, padded to four digits so that both bytes can be read
// off: 0x35 prints as 0x0035.
std::string Hex(uint16_t word)
{
    return wxString::Format("0x%04X", word).ToStdString();
}

// Every value either byte of protocolParams can hold loads without a
// complaint from the toolkit (the test entry fails on any), and what is
// saved from it loads and saves back unchanged.
template <class Panel>
void ExpectEveryStoredByteSettles(uint8_t code)
{
    // One page serves all 512 loads, so a control that kept something from the previous record
    // would also upset the comparison.
    Hosted<Panel> page;
    for (int value = 0; value < 256; ++value) {
        // The first word varies the low byte under a fixed 0x5A, the second the high byte over a
        // fixed 0xA5. For value 3 these are 0x5A03 and 0x03A5. The casts are needed because the
        // shift and the or work in int.
        for (uint16_t params : {static_cast<uint16_t>(0x5A00 | value), static_cast<uint16_t>((value << 8) | 0xA5)}) {
            // The first save may change the word: on the Control page 0x5A0F becomes 0x0002. That
            // is why the second save is compared with the first one and not with the record that
            // was put in.
            const NodeRecord once = LoadThenSave(page, WithParams(code, params));
            // ASSERT ends the loop at the first bad word instead of reporting hundreds. The code
            // is turned into an int because a uint8_t would be streamed as a character.
            ASSERT_EQ(Bytes(LoadThenSave(page, once)), Bytes(once)) << int(code) << " from " << Hex(params);
        }
    }
}

// Gives the page more room than it needs, as the editor's notebook does.
template <class Panel>
void Enlarge(Hosted<Panel>& page)
{
    // The size is added to the present client area, so the page has spare room whatever its fitted
    // size is. Callers compare control sizes after this to tell controls that stretch from those
    // that keep their own width.
    page.frame->SetClientSize(page.frame->GetClientSize() + wxSize(300, 200));
    frame_test::Settle();
}

// Finds a control on the page that the dialog has current at the time of the call. The result
// belongs to that page only: after another protocol is chosen, protocolIndex selects another panel
// and the lookup has to be made again. It returns null after a failed check, so callers must test
// the pointer.
template <class Control>
Control* OnProtocolPage(EditNodeDialog* dialog, const char* name)
{
    // The search starts from this panel and not from the dialog because several pages name a
    // control alike, ID_CHOICENODATA for one.
    wxWindow* page = dialog->protocolPanels[dialog->protocolIndex];
    EXPECT_NE(page, nullptr);
    // A control that has the right name but another class gives null here, and so fails the check
    // below just as a missing one does. EXPECT is used because ASSERT cannot stand in a function
    // that returns a value.
    Control* control = page ? dynamic_cast<Control*>(wxWindow::FindWindowByName(name, page)) : nullptr;
    EXPECT_NE(control, nullptr) << name;
    return control;
}

using SimpleProtocolPanels = panel_test::PageTest;

}  // namespace

TEST_F(SimpleProtocolPanels, OwnWindowIdentifierNameAndPlace)
{
    panel_test::ExpectOwnWindow<EditProtocolControl>("id", "Control");
    panel_test::ExpectOwnWindow<EditProtocolNull>("id", "Null");
    panel_test::ExpectOwnWindow<EditProtocolNtpClient>("id", "NTP Client");
    // IO Master is the odd one out: its expected string is wxID_ANY, where the other five pages
    // have "id".
    panel_test::ExpectOwnWindow<EditProtocolIoMaster>("wxID_ANY", "IO Master");
    panel_test::ExpectOwnWindow<EditProtocolUceMaster>("id", "UCE Master");
    panel_test::ExpectOwnWindow<EditProtocolUceSlave>("id", "UCE Slave");
}

TEST_F(SimpleProtocolPanels, EveryStoredByteLoadsAndSettles)
{
    // Each page gets records with its own code, since with a foreign code it would ignore the
    // stored word and show its initial values, and the 512 words would test nothing.
    ExpectEveryStoredByteSettles<EditProtocolControl>(PROTOCOL_CONTROL);
    ExpectEveryStoredByteSettles<EditProtocolNull>(PROTOCOL_NULL);
    ExpectEveryStoredByteSettles<EditProtocolNtpClient>(PROTOCOL_NTP_CLIENT);
    ExpectEveryStoredByteSettles<EditProtocolIoMaster>(PROTOCOL_IO_MASTER);
    ExpectEveryStoredByteSettles<EditProtocolUceMaster>(PROTOCOL_UCE_MASTER);
    ExpectEveryStoredByteSettles<EditProtocolUceSlave>(PROTOCOL_UCE_SLAVE);
}

// Control

TEST_F(SimpleProtocolPanels, ControlControls)
{
    Hosted<EditProtocolControl> page;
    // The spin control's entry reads as range, value and displayed text: 0 to 5, value 2, text
    // "2". The three checks after the table read the same facts straight from the control.
    ExpectControls(page.panel, page->Panel1,
                   {
                       {"ID_STATICTEXT1", EditProtocolControl::ID_STATICTEXT1, "Default Message Level"},
                       {"ID_SPINCTRLMESSAHELEVEL", EditProtocolControl::ID_SPINCTRLMESSAHELEVEL, "0..5 = 2 \"2\""},
                       {"ID_PANEL1", EditProtocolControl::ID_PANEL1},
                   });
    EXPECT_EQ(page->SpinCtrlMessaheLevel->GetMin(), 0);
    EXPECT_EQ(page->SpinCtrlMessaheLevel->GetMax(), 5);
    // The text is read apart from the number because a spin control holds both, and the user sees
    // only the text.
    EXPECT_EQ(page->SpinCtrlMessaheLevel->GetTextValue(), "2");
    panel_test::ExpectWholeAndUsable(page.panel, "Control");
}

TEST_F(SimpleProtocolPanels, ControlLoadThenSave)
{
    // Only the low four bits count as the level, and a level above 5 falls back to 2. So 0x0035
    // shows 5, 0xAB10 shows 0, and 0x000F and 0x0006 both show 2. Saving writes the level alone
    // and clears the twelve bits above it: 0xFF33 with 0 typed ends as 0x0000.
    struct Case {
        uint16_t stored;
        int shown;
        int typed;  // -1: the user changes nothing
        uint16_t saved;
    } cases[] = {
        {0x0002, 2, -1, 0x0002}, {0x0035, 5, -1, 0x0005}, {0x000F, 2, -1, 0x0002}, {0x0006, 2, -1, 0x0002},
        {0x0005, 5, -1, 0x0005}, {0xAB10, 0, -1, 0x0000}, {0x0002, 2, 4, 0x0004},  {0xFF33, 3, 0, 0x0000},
    };
    for (const Case& c : cases) {
        const std::string context = Hex(c.stored);
        // A new page for each case keeps a value shown by the case before from passing as the
        // result of this load.
        Hosted<EditProtocolControl> page;
        NodeRecord node = WithParams(PROTOCOL_CONTROL, c.stored);
        // SaveToNode changes the node in place, so the copy has to be taken before it to know what
        // the other bytes were.
        const NodeRecord before = node;
        EXPECT_TRUE(page->LoadFromNode(node));
        EXPECT_EQ(page->SpinCtrlMessaheLevel->GetValue(), c.shown) << context;
        // Levels start at 0, which leaves -1 free as the mark for no typing, while a typed 0 still
        // counts as an entry.
        if (c.typed >= 0)
            SpinTo(page->SpinCtrlMessaheLevel, c.typed);
        EXPECT_TRUE(page->SaveToNode(node));
        // The expected record is built whole, so a save that touched a byte outside the protocol
        // and its params fails here as well.
        ExpectSameBytesBut(node, Saved(before, PROTOCOL_CONTROL, c.saved), {}, context);
    }
}

// Null

TEST_F(SimpleProtocolPanels, NullControls)
{
    Hosted<EditProtocolNull> page;
    ExpectControls(page.panel, page->Panel1,
                   {
                       {"ID_STATICTEXT1", EditProtocolNull::ID_STATICTEXT1, "Fill data"},
                       {"ID_TEXTCTRLFILL", EditProtocolNull::ID_TEXTCTRLFILL, "00"},
                       {"ID_STATICTEXT3", EditProtocolNull::ID_STATICTEXT3, "(hex byte)"},
                       {"ID_STATICTEXT2", EditProtocolNull::ID_STATICTEXT2, "Note: Port parameters will be ignored"},
                       {"ID_PANEL1", EditProtocolNull::ID_PANEL1},
                   });
    // The minimum sizes below are given in DIPs, and FromDIP turns them into the pixels of the
    // display in use, so the checks hold on scaled screens too.
    wxTextCtrl* fill = page->TextCtrlFill;
    EXPECT_TRUE(fill->HasFlag(wxTE_RIGHT));
    EXPECT_FALSE(fill->IsMultiLine());
    EXPECT_GE(fill->GetSize().x, fill->FromDIP(46));
    EXPECT_GE(fill->GetSize().y, fill->FromDIP(31));
    // The inner panel keeps its fitted size instead of filling the page.
    Enlarge(page);
    // This has to come after the page was enlarged: in a frame of just the fitted size, a panel
    // that fills the page could not be told from one that keeps its size.
    EXPECT_EQ(page->Panel1->GetSize(), page->Panel1->GetBestSize());
    // Once shown, a GTK text entry reports a best size far above the one
    // it had when the page was laid out (every text of the utility does,
    // the main window's too), so the text is only held to lie whole in
    // its panel here; the rest of the page gets the full check.
    EXPECT_TRUE(wxRect(page->Panel1->GetClientSize()).Contains(fill->GetRect()));
    // Hidden only for the full check and shown again right after it, so the length check that
    // follows works on the page in its normal state.
    fill->Hide();
    panel_test::ExpectWholeAndUsable(page.panel, "Null");
    fill->Show();
    // No length limit: a long text is kept whole (only 31 characters are
    // read on saving).
    fill->ChangeValue(wxString('1', 80));
    EXPECT_EQ(fill->GetValue().length(), 80u);
}

TEST_F(SimpleProtocolPanels, NullLoadThenSave)
{
    // The low byte is shown as two upper-case hex digits, so 0x7F3C shows "3C". Typed text is read
    // as hex in either case, with or without 0x and with spaces around it. Reading stops at the
    // first character that is no hex digit, so "1G" gives 1 and "xyz" gives 0. The result is held
    // to one byte: "1FF" is 511 and is saved as 255, and "-1" as 0.
    struct Case {
        uint16_t stored;
        const char* shown;
        const char* typed;  // nullptr: the user changes nothing
        uint8_t saved;      // the low byte; the high byte is always 0
    } cases[] = {
        {0x000A, "0A", nullptr, 0x0A}, {0x00FF, "FF", nullptr, 0xFF}, {0x0000, "00", nullptr, 0x00},
        {0x7F3C, "3C", nullptr, 0x3C}, {0x1200, "00", "FF", 255},     {0x1200, "00", "ff", 255},
        {0x1200, "00", "0xff", 255},   {0x1200, "00", "7", 7},        {0x1200, "00", "1G", 1},
        {0x1200, "00", "xyz", 0},      {0x1234, "34", "", 0},         {0x1200, "00", "1FF", 255},
        {0x12AB, "AB", "-1", 0},       {0x12AB, "AB", " 2b ", 0x2B},
    };
    for (const Case& c : cases) {
        // The null test is needed because adding a null char pointer to a std::string is
        // undefined.
        const std::string context = Hex(c.stored) + " typed " + (c.typed ? c.typed : "nothing");
        Hosted<EditProtocolNull> page;
        NodeRecord node = WithParams(PROTOCOL_NULL, c.stored);
        const NodeRecord before = node;
        EXPECT_TRUE(page->LoadFromNode(node));
        EXPECT_EQ(page->TextCtrlFill->GetValue(), c.shown) << context;
        // An empty string is a real entry, a user clearing the field, and saves 0, whereas nullptr
        // leaves the loaded text alone. ChangeValue sends no text event, so the saved byte has to
        // come from what the control holds at save time.
        if (c.typed != nullptr)
            page->TextCtrlFill->ChangeValue(c.typed);
        EXPECT_TRUE(page->SaveToNode(node));
        ExpectSameBytesBut(node, Saved(before, PROTOCOL_NULL, c.saved), {}, context);
    }
}

// NTP Client

TEST_F(SimpleProtocolPanels, NtpClientControls)
{
    Hosted<EditProtocolNtpClient> page;
    // The last row names page.panel as well, because the note about the port sits on the page
    // itself and not on the inner panel like the others.
    ExpectControls(page.panel, page->Panel1,
                   {
                       {"ID_STATICTEXT1", EditProtocolNtpClient::ID_STATICTEXT1, "Update interval"},
                       {"ID_SPINCTRLINTERVAL", EditProtocolNtpClient::ID_SPINCTRLINTERVAL, "1..255 = 24 \"24\""},
                       {"ID_STATICTEXT2", EditProtocolNtpClient::ID_STATICTEXT2, "hours"},
                       {"ID_STATICTEXT3", EditProtocolNtpClient::ID_STATICTEXT3, "Time zone offset"},
                       {"ID_SPINCTRLTIMEZONE", EditProtocolNtpClient::ID_SPINCTRLTIMEZONE, "-12..12 = 8 \"8\""},
                       {"ID_STATICTEXT4", EditProtocolNtpClient::ID_STATICTEXT4, "hours"},
                       {"ID_PANEL1", EditProtocolNtpClient::ID_PANEL1},
                       {"ID_STATICTEXT5", EditProtocolNtpClient::ID_STATICTEXT5,
                        "Note: Use UDP client to\nport 123 on server IP.", page.panel},
                   });
    // Pairs each spin control with its limits so that one loop can check both. The time zone's
    // range is signed, the interval's starts at 1, and a stored 0 is therefore outside it.
    struct Range {
        wxSpinCtrl* spin;
        int min, max;
    } ranges[] = {{page->SpinCtrlInterval, 1, 255}, {page->SpinCtrlTimeZone, -12, 12}};
    for (const Range& r : ranges) {
        EXPECT_EQ(r.spin->GetMin(), r.min) << r.spin->GetName();
        EXPECT_EQ(r.spin->GetMax(), r.max) << r.spin->GetName();
        // Compares the displayed text with the control's own number, so it needs no second list of
        // the initial values.
        EXPECT_EQ(r.spin->GetTextValue(), wxString::Format("%d", r.spin->GetValue())) << r.spin->GetName();
        EXPECT_GE(r.spin->GetSize().x, r.spin->FromDIP(59)) << r.spin->GetName();
        EXPECT_GE(r.spin->GetSize().y, r.spin->FromDIP(25)) << r.spin->GetName();
    }
    // The note stands below the inner panel.
    EXPECT_GE(page->StaticText5->GetPosition().y, page->Panel1->GetRect().GetBottom());
    panel_test::ExpectWholeAndUsable(page.panel, "NTP Client");
}

TEST_F(SimpleProtocolPanels, NtpClientLoadThenSave)
{
    // The high byte is the interval and the low byte a signed offset: 244 stands for 244 - 256 =
    // -12. Values outside the ranges are moved to the nearest limit on loading: 13 and 127 show
    // 12, 128 (-128) and 243 (-13) show -12, and interval 0 shows 1. The limited value is what
    // gets saved, so offset 13 with interval 24 comes back as 0x180C.
    struct Case {
        uint8_t offsetByte;
        uint8_t intervalByte;
        int shownOffset;
        int shownInterval;
        // 99 lies outside -12..12 and so cannot be mistaken for an entry, which -1 could be here.
        // With it, typedInterval is not used.
        int typedOffset;  // 99: the user changes nothing
        int typedInterval;
        uint16_t saved;
    } cases[] = {
        {244, 24, -12, 24, 99, 0, 0x18F4}, {0, 24, 0, 24, 99, 0, 0x1800},      {12, 1, 12, 1, 99, 0, 0x010C},
        {255, 255, -1, 255, 99, 0, 0xFFFF}, {13, 24, 12, 24, 99, 0, 0x180C},   {127, 24, 12, 24, 99, 0, 0x180C},
        {128, 24, -12, 24, 99, 0, 0x18F4}, {243, 24, -12, 24, 99, 0, 0x18F4},  {8, 0, 8, 1, 99, 0, 0x0108},
        {8, 24, 8, 24, -12, 255, 0xFFF4},  {244, 200, -12, 200, 5, 1, 0x0105}, {8, 24, 8, 24, 0, 24, 0x1800},
    };
    for (const Case& c : cases) {
        // Joins the bytes the way the record's word holds them: interval 24 and offset 244 give
        // 0x18F4.
        const uint16_t stored = static_cast<uint16_t>((c.intervalByte << 8) | c.offsetByte);
        const std::string context = Hex(stored);
        Hosted<EditProtocolNtpClient> page;
        NodeRecord node = WithParams(PROTOCOL_NTP_CLIENT, stored);
        const NodeRecord before = node;
        EXPECT_TRUE(page->LoadFromNode(node));
        EXPECT_EQ(page->SpinCtrlTimeZone->GetValue(), c.shownOffset) << context;
        EXPECT_EQ(page->SpinCtrlInterval->GetValue(), c.shownInterval) << context;
        if (c.typedOffset != 99) {
            SpinTo(page->SpinCtrlTimeZone, c.typedOffset);
            SpinTo(page->SpinCtrlInterval, c.typedInterval);
        }
        EXPECT_TRUE(page->SaveToNode(node));
        ExpectSameBytesBut(node, Saved(before, PROTOCOL_NTP_CLIENT, c.saved), {}, context);
    }
}

// A record of another protocol leaves each page at its initial values,
// and saving writes them with the page's own code.

TEST_F(SimpleProtocolPanels, ControlNullAndNtpStartFromTheirInitialValuesOnAForeignRecord)
{
    for (uint8_t foreign : {0, 2, 5, 12, 14, 255}) {
        const std::string context = "from protocol " + std::to_string(foreign);
        // Neither half of 0x5A5A matches the initial values on the Null and NTP pages. Had they
        // read it, Null would show "5A", and NTP an interval of 90 and an offset limited to 12.
        const NodeRecord before = WithParams(foreign, 0x5A5A);
        {
            Hosted<EditProtocolControl> page;
            // Each block works on its own copy. Saving puts the page's code into the node, so a
            // shared one would no longer carry the foreign code by the time the next page loads
            // it.
            NodeRecord node = before;
            page->LoadFromNode(node);
            EXPECT_EQ(page->SpinCtrlMessaheLevel->GetValue(), 2) << context;
            page->SaveToNode(node);
            ExpectSameBytesBut(node, Saved(before, PROTOCOL_CONTROL, 0x0002), {}, "Control " + context);
        }
        {
            Hosted<EditProtocolNull> page;
            NodeRecord node = before;
            page->LoadFromNode(node);
            EXPECT_EQ(page->TextCtrlFill->GetValue(), "00") << context;
            page->SaveToNode(node);
            ExpectSameBytesBut(node, Saved(before, PROTOCOL_NULL, 0x0000), {}, "Null " + context);
        }
        {
            Hosted<EditProtocolNtpClient> page;
            NodeRecord node = before;
            page->LoadFromNode(node);
            EXPECT_EQ(page->SpinCtrlInterval->GetValue(), 24) << context;
            EXPECT_EQ(page->SpinCtrlTimeZone->GetValue(), 8) << context;
            page->SaveToNode(node);
            // 0x1808 is the pair of initial values put together: 24 hours (0x18) in the high byte
            // and offset 8 in the low byte.
            ExpectSameBytesBut(node, Saved(before, PROTOCOL_NTP_CLIENT, 0x1808), {}, "NTP " + context);
        }
    }
}

// IO Master and UCE

namespace {

// The order matters: a text's index is both the selection and the number stored in the two low
// bits of the params.
const char* const kNoDataTexts[] = {"Don't send anything when no data", "Send all 0's when no data",
                                    "Send last known when no data"};

// Load-then-save cases the three pages share: the no-data pair in bits 0
// and 1, bits 2..15 kept.
struct NoDataCase {
    uint16_t stored;
    int shown;
    int chosen;  // -1: the user changes nothing
    uint16_t saved;
};

// When both low bits are set, bit 0 wins: 0x0003 shows item 1 and is saved as 0x0001. Even an
// untouched save tidies the pair, so 0xFFFF becomes 0xFFFD. Choosing item 2 on 0x5557 clears bit 0
// and keeps bit 1, which gives 0x5556.
const NoDataCase kNoDataCases[] = {
    {0x0000, 0, -1, 0x0000}, {0x0001, 1, -1, 0x0001}, {0x0002, 2, -1, 0x0002}, {0x0003, 1, -1, 0x0001},
    {0xFFFF, 1, -1, 0xFFFD}, {0xABCC, 0, 2, 0xABCE},  {0xABCE, 2, 0, 0xABCC},  {0x5557, 1, 2, 0x5556},
};

template <class Panel>
void ExpectNoDataLoadThenSave(uint8_t code)
{
    for (const NoDataCase& c : kNoDataCases) {
        const std::string context = std::to_string(code) + " " + Hex(c.stored);
        Hosted<Panel> page;
        // Looking the control up by name lets one function serve three unrelated page classes. The
        // word template is required because page depends on the type parameter.
        wxChoice* choice = page.template Find<wxChoice>("ID_CHOICENODATA");
        ASSERT_NE(choice, nullptr);
        // The record gets a port kind that goes with the protocol: SPI for IO Master, TCP server
        // for the two UCE pages.
        NodeRecord node = WithParams(code, c.stored, code == PROTOCOL_IO_MASTER ? PORT_SPI : PORT_TCP_SERVER);
        const NodeRecord before = node;
        EXPECT_TRUE(page->LoadFromNode(node));
        EXPECT_EQ(choice->GetSelection(), c.shown) << context;
        if (c.chosen >= 0)
            Choose(choice, c.chosen);
        EXPECT_TRUE(page->SaveToNode(node));
        ExpectSameBytesBut(node, Saved(before, code, c.saved), {}, context);
    }
}

// A record of another protocol leaves the choice at its first item; the
// bits the page does not own stay (a Control node's level 5 is bits 0 and
// 2, so "Send last known" gives 6).
template <class Panel>
void ExpectNoDataFromForeignRecord(uint8_t code)
{
    // The saved word is the stored one with its two low bits replaced by the selection. With
    // nothing chosen the selection is 0, so 0x0005 becomes 0x0004 and 0xFFFF becomes 0xFFFC. Item
    // 1 on the NTP word 0x1808 gives 0x1809.
    struct Case {
        uint8_t protocol;
        uint16_t stored;
        int chosen;
        uint16_t saved;
    } cases[] = {
        {PROTOCOL_CONTROL, 0x0005, 2, 0x0006}, {PROTOCOL_CONTROL, 0x0005, -1, 0x0004},
        {PROTOCOL_NTP_CLIENT, 0x1808, 1, 0x1809}, {0, 0xFFFF, -1, 0xFFFC},
    };
    for (const Case& c : cases) {
        const std::string context = std::to_string(code) + " from protocol " + std::to_string(c.protocol);
        Hosted<Panel> page;
        wxChoice* choice = page.template Find<wxChoice>("ID_CHOICENODATA");
        ASSERT_NE(choice, nullptr);
        NodeRecord node = WithParams(c.protocol, c.stored);
        const NodeRecord before = node;
        page->LoadFromNode(node);
        EXPECT_EQ(choice->GetSelection(), 0) << context;
        if (c.chosen >= 0)
            Choose(choice, c.chosen);
        page->SaveToNode(node);
        ExpectSameBytesBut(node, Saved(before, code, c.saved), {}, context);
    }
    // The other two pages' codes count as foreign too.
    for (uint8_t other : {PROTOCOL_IO_MASTER, PROTOCOL_UCE_MASTER, PROTOCOL_UCE_SLAVE}) {
        if (other == code)
            continue;
        Hosted<Panel> page;
        // Under the page's own code 0x0002 would select item 2, so a selection of 0 shows that the
        // stored bits were passed over because of the code alone.
        NodeRecord node = WithParams(other, 0x0002);
        page->LoadFromNode(node);
        EXPECT_EQ(page.template Find<wxChoice>("ID_CHOICENODATA")->GetSelection(), 0) << int(other);
    }
}

void ExpectNoDataItems(wxChoice* choice)
{
    // Guards the loop, which asks for three strings by index. A failure leaves only this helper,
    // and the calling test goes on with its remaining checks.
    ASSERT_EQ(choice->GetCount(), 3u);
    for (unsigned int i = 0; i < 3; ++i)
        EXPECT_EQ(choice->GetString(i), kNoDataTexts[i]) << i;
    EXPECT_EQ(choice->GetSelection(), 0);
}

}  // namespace

TEST_F(SimpleProtocolPanels, IoMasterControls)
{
    using Page = EditProtocolIoMaster;
    Hosted<Page> page;
    ExpectControls(page.panel, page->Panel1,
                   {
                       {"ID_CHOICENODATA", Page::ID_CHOICENODATA, kNoDataList + " @0"},
                       {"ID_STATICTEXT2", Page::ID_STATICTEXT2, "Note: Slave IDs for digital IO"},
                       {"ID_STATICTEXT3", Page::ID_STATICTEXT3, "Slave ID 1 = IO bits  1 - 16"},
                       {"ID_STATICTEXT4", Page::ID_STATICTEXT4, "Slave ID 2 = IO bits 17 - 32"},
                       {"ID_STATICTEXT5", Page::ID_STATICTEXT5, "Slave ID 3 = IO bits 33 - 48"},
                       {"ID_STATICTEXT6", Page::ID_STATICTEXT6, "Slave ID 4 = IO bits 49 - 64"},
                       {"ID_PANEL1", Page::ID_PANEL1},
                   });
    ExpectNoDataItems(page->ChoiceNoData);
    // The notes follow one another, and a wider gap than theirs parts
    // them from the choice.
    const auto gap = [](wxWindow* above, wxWindow* below) {
        // The free space is the lower control's top less the upper one's bottom edge. With the
        // upper one at 10 and 20 high and the lower one at 35, the gap is 5. Both must have the
        // same parent, since positions are relative to it.
        return below->GetPosition().y - (above->GetPosition().y + above->GetSize().y);
    };
    wxStaticText* notes[] = {page->StaticText2, page->StaticText3, page->StaticText4, page->StaticText5,
                             page->StaticText6};
    // Starts at 1 because each step compares a note with the one before it. The gap under the
    // choice must be larger than every one of these gaps, not just larger than one.
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_GT(gap(notes[i - 1], notes[i]), 0) << i;
        EXPECT_GT(gap(page->ChoiceNoData, notes[0]), gap(notes[i - 1], notes[i])) << i;
    }
    Enlarge(page);
    // With room to spare, the choice still has its best width, so it is not stretched. Before
    // enlarging, this could have been true by chance.
    EXPECT_EQ(page->ChoiceNoData->GetSize().x, page->ChoiceNoData->GetBestSize().x);
    panel_test::ExpectWholeAndUsable(page.panel, "IO Master");
}

TEST_F(SimpleProtocolPanels, UceControls)
{
    {
        Hosted<EditProtocolUceMaster> page;
        ExpectControls(page.panel, page->Panel1,
                       {
                           {"ID_CHOICENODATA", EditProtocolUceMaster::ID_CHOICENODATA, kNoDataList + " @0"},
                           {"ID_STATICTEXT1", EditProtocolUceMaster::ID_STATICTEXT1,
                            "Note: Use slave ID 1 to define data range"},
                           {"ID_PANEL1", EditProtocolUceMaster::ID_PANEL1},
                       });
        ExpectNoDataItems(page->ChoiceNoData);
        // The master's choice spans the column, wider than it needs.
        Enlarge(page);
        EXPECT_GT(page->ChoiceNoData->GetSize().x, page->ChoiceNoData->GetBestSize().x);
        // Fixes the exact width: the inner panel's client width less 10 pixels, so a panel 310
        // wide has a choice of 300.
        EXPECT_EQ(page->ChoiceNoData->GetSize().x, page->Panel1->GetClientSize().x - 10);
        panel_test::ExpectWholeAndUsable(page.panel, "UCE Master");
    }
    {
        Hosted<EditProtocolUceSlave> page;
        ExpectControls(page.panel, page->Panel1,
                       {
                           {"ID_CHOICENODATA", EditProtocolUceSlave::ID_CHOICENODATA, kNoDataList + " @0"},
                           {"ID_STATICTEXT2", EditProtocolUceSlave::ID_STATICTEXT2,
                            "Note: Use slave ID 1 to define data range"},
                           {"ID_PANEL1", EditProtocolUceSlave::ID_PANEL1},
                       });
        ExpectNoDataItems(page->ChoiceNoData);
        Enlarge(page);
        // The slave page differs from the master page here: its choice keeps its best width, as
        // the one on IO Master does.
        EXPECT_EQ(page->ChoiceNoData->GetSize().x, page->ChoiceNoData->GetBestSize().x);
        panel_test::ExpectWholeAndUsable(page.panel, "UCE Slave");
    }
}

TEST_F(SimpleProtocolPanels, IoMasterAndUceLoadThenSave)
{
    ExpectNoDataLoadThenSave<EditProtocolIoMaster>(PROTOCOL_IO_MASTER);
    ExpectNoDataLoadThenSave<EditProtocolUceMaster>(PROTOCOL_UCE_MASTER);
    ExpectNoDataLoadThenSave<EditProtocolUceSlave>(PROTOCOL_UCE_SLAVE);
}

TEST_F(SimpleProtocolPanels, IoMasterAndUceStartFromTheFirstItemOnAForeignRecord)
{
    ExpectNoDataFromForeignRecord<EditProtocolIoMaster>(PROTOCOL_IO_MASTER);
    ExpectNoDataFromForeignRecord<EditProtocolUceMaster>(PROTOCOL_UCE_MASTER);
    ExpectNoDataFromForeignRecord<EditProtocolUceSlave>(PROTOCOL_UCE_SLAVE);
}

// The real node editor

TEST_F(SimpleProtocolPanels, EditorStoresControlAndNtpClientWithoutSlaves)
{
    // The first two cases open a record and press OK, and its params must survive. The last two
    // switch protocol first, so the new page's initial values are stored instead: 2 for Control
    // and 0x1808 for NTP Client, with nothing of 0x3FFF or 0x0002 left.
    struct Case {
        uint8_t protocol;
        uint16_t params;
        // A protocol's place in the list is its code less one, which is why the cases below
        // subtract 1.
        int chosen;  // protocol list index; -1: the record's own
        uint8_t storedProtocol;
        uint16_t storedParams;
    } cases[] = {
        {PROTOCOL_CONTROL, 0x0004, -1, PROTOCOL_CONTROL, 0x0004},
        {PROTOCOL_NTP_CLIENT, 0x06F4, -1, PROTOCOL_NTP_CLIENT, 0x06F4},
        {PROTOCOL_S2_MASTER, 0x3FFF, PROTOCOL_CONTROL - 1, PROTOCOL_CONTROL, 0x0002},
        {PROTOCOL_UCE_SLAVE, 0x0002, PROTOCOL_NTP_CLIENT - 1, PROTOCOL_NTP_CLIENT, 0x1808},
    };
    for (const Case& c : cases) {
        const std::string context = "protocol " + std::to_string(c.protocol) + " chosen " + std::to_string(c.chosen);
        NodeRecord node = WithParams(c.protocol, c.params);
        // The count has to start above 0, or the check that these protocols store no slaves would
        // pass without the editor doing anything.
        node.bytes[at::slaveCount] = 4;
        const NodeRecord before = node;
        // The lambda plays the user on the open dialog, and the result tells whether the dialog
        // was accepted. The node is read only after that.
        const bool accepted = RunEditor(node, [&](EditNodeDialog* dialog) {
            if (c.chosen >= 0)
                Choose(dialog->ChoiceProtocol, c.chosen);
            Click(dialog->ButtonOK);
        });
        EXPECT_TRUE(accepted) << context;
        EXPECT_EQ(node.Protocol(), c.storedProtocol) << context;
        EXPECT_EQ(node.ProtocolParams(), c.storedParams) << context;
        EXPECT_EQ(node.bytes[at::slaveCount], 0) << context;
        // The slave arrays and everything after them keep their bytes.
        for (size_t i = at::slaveId; i < NodeRecord::kSize; ++i)
            EXPECT_EQ(node.bytes[i], before.bytes[i]) << context << " byte " << i;
    }
}

TEST_F(SimpleProtocolPanels, EditorStartsAnotherNoDataPageFromItsFirstItem)
{
    // The record still holds the old code when the new page loads, so the
    // old page's setting does not carry over.
    const uint8_t codes[] = {PROTOCOL_IO_MASTER, PROTOCOL_UCE_MASTER, PROTOCOL_UCE_SLAVE};
    // Goes through the six ordered pairs of different pages, each once with the new page left
    // alone and once with item 1 chosen.
    for (uint8_t from : codes) {
        for (uint8_t to : codes) {
            if (from == to)
                continue;
            for (int chosen : {-1, 1}) {
                const std::string context = std::to_string(from) + " to " + std::to_string(to) + " chosen " +
                                            std::to_string(chosen);
                const auto portFor = [](uint8_t code) {
                    return static_cast<uint8_t>(code == PROTOCOL_IO_MASTER ? PORT_SPI : PORT_TCP_SERVER);
                };
                // 0xABCE has item 2 in its low bits, which neither outcome below ends with, so a
                // setting carried over from the old page would be noticed.
                NodeRecord node = WithParams(from, 0xABCE, portFor(from));
                const bool accepted = RunEditor(node, [&](EditNodeDialog* dialog) {
                    wxChoice* noData = OnProtocolPage<wxChoice>(dialog, "ID_CHOICENODATA");
                    ASSERT_NE(noData, nullptr);
                    EXPECT_EQ(noData->GetSelection(), 2) << context;
                    Choose(dialog->ChoiceProtocol, to - 1);
                    // The pointer from before belongs to the old protocol's page. Without this
                    // second lookup the checks and the choice below would act on a control that is
                    // no longer the current one.
                    noData = OnProtocolPage<wxChoice>(dialog, "ID_CHOICENODATA");
                    ASSERT_NE(noData, nullptr);
                    EXPECT_EQ(noData->GetSelection(), 0) << context;
                    if (chosen >= 0)
                        Choose(noData, chosen);
                    // The record still has the old protocol's port kind, so the one that suits the
                    // new protocol is picked before OK. As with protocols, the list index is the
                    // code less one.
                    Choose(dialog->ChoicePort, portFor(to) - 1);
                    Click(dialog->ButtonOK);
                });
                EXPECT_TRUE(accepted) << context;
                EXPECT_EQ(node.Protocol(), to) << context;
                // The upper fourteen bits come through the change of page, and only the pair is
                // new: 0xABCE becomes 0xABCC with item 0 and 0xABCD with item 1.
                EXPECT_EQ(node.ProtocolParams(), chosen == 1 ? 0xABCD : 0xABCC) << context;
            }
        }
    }
}

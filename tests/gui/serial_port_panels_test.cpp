// The asynchronous serial, synchronous serial and modem pages: their
// controls, what they show for every stored value, what they write back,
// the bytes they must not touch, and the modem page inside the real node
// editor.
#include "nodeeditor/EditNodeDialog.h"
#include "nodeeditor/ports/EditPortModem.h"
#include "nodeeditor/ports/EditPortSync.h"
#include "nodeeditor/ports/EditPortUart.h"

#include "panel_helpers.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <initializer_list>
#include <string>
#include <vector>

using panel_test::Bytes;
using panel_test::ExpectBuiltAs;
using panel_test::ExpectSameBytesBut;
using panel_test::ExpectWholeAndUsable;
using panel_test::Hosted;
using panel_test::kNrzList;
using panel_test::LoadThenSave;
using panel_test::Patterned;
using panel_test::PortPage;
using panel_test::RunEditor;
namespace at = record_test::at;

namespace {

// Returns the labels in list order, so an index in the result is the selection number the page
// works with. An empty list gives an empty vector.
std::vector<std::string> Items(wxChoice* choice)
{
    std::vector<std::string> items;
    for (unsigned int i = 0; i < choice->GetCount(); ++i)
        items.push_back(choice->GetString(i).ToStdString());
    return items;
}

// Builds a record for both serial kinds. lastWord is the format for the asynchronous page and the
// flag word for the synchronous one: at::uartFormat and at::syncFlags name the same two bytes. A
// different seed changes the filler bytes around the fields.
NodeRecord Serial(uint8_t kind, uint16_t comPort, uint8_t baudCode, uint16_t lastWord, uint8_t seed = 0x40)
{
    NodeRecord node = Patterned(PROTOCOL_HOST_MASTER, kind, seed);
    node.SetWord(at::comPort, comPort);
    node.bytes[at::baudCode] = baudCode;
    node.SetWord(at::uartFormat, lastWord);
    return node;
}

// The flag word packs the mode in bits 15..12, Rx attenuation in 11..9, Tx attenuation in 8..6,
// two kept bits in 5..4, NRZ in 3..2, carrier in bit 1 and PTT in bit 0.
NodeRecord Modem(uint16_t flags, uint8_t preamble, uint8_t postamble, uint8_t seed = 0x40)
{
    NodeRecord node = Patterned(PROTOCOL_HOST_MASTER, PORT_MODEM, seed);
    node.SetWord(at::modemFlags, flags);
    node.bytes[at::preamble] = preamble;
    node.bytes[at::postamble] = postamble;
    return node;
}

// The kinds a port page meets that are not its own, 0 and 9..15 included.
std::vector<uint8_t> OtherKinds(uint8_t own)
{
    std::vector<uint8_t> kinds;
    // The kind occupies the top four bits of the port word, so sixteen values cover whatever a
    // record can hold.
    for (uint8_t kind = 0; kind < 16; ++kind) {
        if (kind != own)
            kinds.push_back(kind);
    }
    return kinds;
}

// A code is the baud rate divided by 600: 16 is 9600 and 192 is 115200. 56000 does not divide
// evenly and has code 93. The order follows the page's list.
const uint8_t kAsyncCodes[] = {1, 2, 4, 8, 16, 24, 32, 48, 64, 93, 96, 192};
// The first five rates, up to 9600, are the ones the synchronous page offers.
const uint8_t kSyncCodes[] = {1, 2, 4, 8, 16};

// Eight steps of 1.5 dB, one for each value of a three-bit field. The item index is the stored
// value, so 7 means 0 dB.
const std::string kAttenuationList = "-10.5 dB|-9.0 dB|-7.5 dB|-6.0 dB|-4.5 dB|-3.0 dB|-1.5 dB|0 dB";

using SerialPanels = panel_test::PageTest;

}  // namespace

// The page starts at COM1, 9600 baud and 8 N 1, the same values it writes over a record of another
// kind.
TEST_F(SerialPanels, AsyncControlsAndInitialState)
{
    Hosted<EditPortUart> page;
    ExpectBuiltAs(page, "wxID_ANY",
                  {{"ID_STATICTEXT2", EditPortUart::ID_STATICTEXT2, "Com Port"},
                   {"ID_CHOICECOMPORT", EditPortUart::ID_CHOICECOMPORT, "COM1|COM2|COM3 @0"},
                   {"ID_STATICTEXT3", EditPortUart::ID_STATICTEXT3, "Baud Rate"},
                   {"ID_CHOICEBAUD", EditPortUart::ID_CHOICEBAUD,
                    "600|1200|2400|4800|9600|14400|19200|28800|38400|56000|57600|115200 @4"},
                   {"ID_STATICTEXT4", EditPortUart::ID_STATICTEXT4, "Format"},
                   {"ID_CHOICEFORMAT", EditPortUart::ID_CHOICEFORMAT, "8 N 1|8 N 2|8 E 1|8 O 1|7 E 1|7 O 1 @0"},
                   {"ID_PANEL1", EditPortUart::ID_PANEL1}});
    // The position is what gets stored: COM3 is item 2 and is saved as comPort 2. Reordering the
    // list would change the meaning of existing records.
    EXPECT_EQ(Items(page->ChoiceComPort), (std::vector<std::string>{"COM1", "COM2", "COM3"}));
    // Here the position is not stored but translated to a baud code, item 4 to 16 and item 11 to
    // 192.
    EXPECT_EQ(Items(page->ChoiceBaud),
              (std::vector<std::string>{"600", "1200", "2400", "4800", "9600", "14400", "19200", "28800", "38400",
                                        "56000", "57600", "115200"}));
    // Like the COM port, the format is saved as its position, so 7 O 1 is stored as 5.
    EXPECT_EQ(Items(page->ChoiceFormat),
              (std::vector<std::string>{"8 N 1", "8 N 2", "8 E 1", "8 O 1", "7 E 1", "7 O 1"}));
}

// Unlike the asynchronous page, this one starts at 2400 baud, item 2, which is saved as code 4.
TEST_F(SerialPanels, SyncControlsAndInitialState)
{
    Hosted<EditPortSync> page;
    ExpectBuiltAs(page, "wxID_ANY",
                  {{"ID_STATICTEXT2", EditPortSync::ID_STATICTEXT2, "Com Port"},
                   {"ID_CHOICECOMPORT", EditPortSync::ID_CHOICECOMPORT, "COM1|COM2|COM3 @0"},
                   {"ID_STATICTEXT3", EditPortSync::ID_STATICTEXT3, "Baud Rate"},
                   {"ID_CHOICEBAUD", EditPortSync::ID_CHOICEBAUD, "600|1200|2400|4800|9600 @2"},
                   {"ID_STATICTEXT4", EditPortSync::ID_STATICTEXT4, "Mode"},
                   {"ID_CHOICEMODE", EditPortSync::ID_CHOICEMODE, "Master (Clock Out)|Slave (Clock In)|No Clock @0"},
                   {"ID_CHECKBOXUSECTS", EditPortSync::ID_CHECKBOXUSECTS, "Use CTS [ ]"},
                   {"ID_CHECKBOX1SENDIDLE7E", EditPortSync::ID_CHECKBOX1SENDIDLE7E,
                    "Transmit sync flags when idle [ ]"},
                   {"ID_STATICTEXT1", EditPortSync::ID_STATICTEXT1, "NRZ"},
                   {"ID_CHOICENRZ", EditPortSync::ID_CHOICENRZ, kNrzList + " @0"},
                   {"ID_PANEL1", EditPortSync::ID_PANEL1}});
    EXPECT_EQ(Items(page->ChoiceComPort), (std::vector<std::string>{"COM1", "COM2", "COM3"}));
    EXPECT_EQ(Items(page->ChoiceBaud), (std::vector<std::string>{"600", "1200", "2400", "4800", "9600"}));
    // Positions and clock modes are offset by one at the start of the list: item 0 is saved as
    // mode 1 and item 1 as mode 2. Mode 0 has no item.
    EXPECT_EQ(Items(page->ChoiceMode),
              (std::vector<std::string>{"Master (Clock Out)", "Slave (Clock In)", "No Clock"}));
    EXPECT_EQ(Items(page->ChoiceNrz), (std::vector<std::string>{"No NRZ", "NRZs", "NRZi"}));
}

TEST_F(SerialPanels, ModemControlsAndInitialState)
{
    Hosted<EditPortModem> page;
    ExpectBuiltAs(page, "id",
                  {{"ID_STATICTEXT1", EditPortModem::ID_STATICTEXT1, "Mode"},
                   {"ID_CHOICEMODE", EditPortModem::ID_CHOICEMODE,
                    "Bell202 FSK 150|Bell202 FSK 1200|V23 FSK 75|V23 FSK 1200|Bell103 300 FSK Lo|Bell103 300 FSK Hi|"
                    "V21 300 FSK Lo|V21 300 FSK Hi|V22 600 DPSK Lo|V22 600 DPSK Hi|V22 1200 DPSK Lo|V22 1200 DPSK Hi"
                    " @3"},
                   {"ID_STATICTEXT4", EditPortModem::ID_STATICTEXT4, "NRZ"},
                   {"ID_CHOICENRZ", EditPortModem::ID_CHOICENRZ, kNrzList + " @0"},
                   {"ID_STATICTEXT2", EditPortModem::ID_STATICTEXT2, "Rx Attenuation"},
                   {"ID_CHOICERXATTN", EditPortModem::ID_CHOICERXATTN, kAttenuationList + " @7"},
                   {"ID_STATICTEXT3", EditPortModem::ID_STATICTEXT3, "Tx Attenuation"},
                   {"ID_CHOICETXATTN", EditPortModem::ID_CHOICETXATTN, kAttenuationList + " @7"},
                   {"ID_STATICTEXT5", EditPortModem::ID_STATICTEXT5, "Preamble (bytes)"},
                   {"ID_SPINCTRLPREAMBLE", EditPortModem::ID_SPINCTRLPREAMBLE, "0..50 = 3 \"3\""},
                   {"ID_STATICTEXT6", EditPortModem::ID_STATICTEXT6, "Postamble (bytes)"},
                   {"ID_SPINCTRLPOSTAMBLE", EditPortModem::ID_SPINCTRLPOSTAMBLE, "0..50 = 2 \"2\""},
                   {"ID_CHECKBOXCARRIER", EditPortModem::ID_CHECKBOXCARRIER, "Continuous Carrier [ ]"},
                   {"ID_CHECKBOXPTTACTIVELOW", EditPortModem::ID_CHECKBOXPTTACTIVELOW,
                    "Reverse PTT (ie Active High) [ ]"},
                   {"ID_PANEL1", EditPortModem::ID_PANEL1}});
    // The twelve items stand for modes 2..13, so the mode is the index plus 2: the initial item 3
    // is mode 5, and the last item, 11, is mode 13.
    EXPECT_EQ(page->ChoiceMode->GetCount(), 12u);
    EXPECT_EQ(page->ChoiceMode->GetString(0), "Bell202 FSK 150");
    EXPECT_EQ(page->ChoiceMode->GetString(11), "V22 1200 DPSK Hi");
    EXPECT_EQ(Items(page->ChoiceNrz), (std::vector<std::string>{"No NRZ", "NRZs", "NRZi"}));
    const std::vector<std::string> attenuations = {"-10.5 dB", "-9.0 dB", "-7.5 dB", "-6.0 dB",
                                                   "-4.5 dB",  "-3.0 dB", "-1.5 dB", "0 dB"};
    // Both lists must offer the same steps in the same order, because each index goes unchanged
    // into its three-bit field.
    EXPECT_EQ(Items(page->ChoiceRxAttn), attenuations);
    EXPECT_EQ(Items(page->ChoiceTxAttn), attenuations);
    // The limit of 50 also decides what happens to larger stored counts: they are shown and saved
    // as 50.
    for (wxSpinCtrl* spin : {page->SpinCtrlPreamble, page->SpinCtrlPostamble}) {
        EXPECT_EQ(spin->GetMin(), 0);
        EXPECT_EQ(spin->GetMax(), 50);
    }
    EXPECT_EQ(page->SpinCtrlPreamble->GetValue(), 3);
    EXPECT_EQ(page->SpinCtrlPostamble->GetValue(), 2);
}

// A page that saved just its selections would lose values its lists lack. Loading must therefore
// remember the stored COM port and format, and saving must put them back when nothing was chosen.
TEST_F(SerialPanels, AsyncLoadThenSaveGivesBackEveryByte)
{
    Hosted<EditPortUart> page;
    // COM4 and format 9 are offered by no list and stay all the same.
    for (uint16_t comPort : {0, 1, 2, 3, 0x0100}) {
        // Unlisted baud codes are left out here because they do not survive: the page replaces
        // them with 2400 baud.
        for (uint8_t code : kAsyncCodes) {
            for (uint16_t format : {0, 1, 2, 3, 4, 5, 9, 0xFFFF}) {
                // The seed changes with the case, so the surrounding bytes differ from one load to
                // the next and bytes remembered from an earlier record would show.
                const NodeRecord node =
                    Serial(PORT_ASYNC_SERIAL, comPort, code, format, static_cast<uint8_t>(code + format));
                // ASSERT stops at the first mismatch; with 480 combinations one fault could
                // otherwise flood the output.
                ASSERT_EQ(Bytes(LoadThenSave(page, node)), Bytes(node))
                    << "COM " << comPort << " baud code " << int(code) << " format " << format;
            }
        }
    }
}

// The high byte of the flag word and the clock modes without a list item must come through
// untouched, although the page rewrites other bits of the same word.
TEST_F(SerialPanels, SyncLoadThenSaveGivesBackEveryByte)
{
    Hosted<EditPortSync> page;
    for (uint16_t comPort : {0, 1, 2, 3}) {
        for (uint8_t code : kSyncCodes) {
            // Every low byte (clock modes 0..15, CTS, idle flags, NRZ) but
            // both NRZ bits together, under a pattern in bits 15..8.
            for (unsigned low = 0; low < 256; ++low) {
                // With both NRZ bits set a save keeps one of them, so these 64 values cannot come
                // back unchanged. A separate test covers them.
                if ((low & 0x60) == 0x60)
                    continue;
                // The high byte moves with the low one and wraps at 256: low 0xC0 gives 0x5A +
                // 0xC0 = 0x11A, cut to 0x1A, so the word is 0x1AC0.
                const uint16_t flags = static_cast<uint16_t>(((0x5A + low) & 0xFF) << 8 | low);
                const NodeRecord node = Serial(PORT_SYNC_SERIAL, comPort, code, flags, static_cast<uint8_t>(low));
                ASSERT_EQ(Bytes(LoadThenSave(page, node)), Bytes(node))
                    << "COM " << comPort << " baud code " << int(code) << " syncFlags " << std::hex << flags;
            }
        }
    }
}

TEST_F(SerialPanels, ModemLoadThenSaveGivesBackEveryByte)
{
    Hosted<EditPortModem> page;
    // Modes 0, 1, 14 and 15 have no list item and are not given back on a save, so the sweep
    // leaves them out.
    for (unsigned mode = 2; mode <= 13; ++mode) {
        // Every attenuation, NRZ item, carrier and PTT and both kept bits
        // 5..4, with preamble and postamble running through 0..50.
        for (unsigned low = 0; low < 0x1000; ++low) {
            // Both NRZ bits together would be reduced to one, which is tested separately.
            if ((low & 0x0C) == 0x0C)
                continue;
            const uint16_t flags = static_cast<uint16_t>(mode << 12 | low);
            // The counts stay within 0..50 because larger ones are cut to 50. They are derived
            // differently so that swapped fields show: low 100 in mode 2 gives preamble 49 and
            // postamble 3.
            const NodeRecord node =
                Modem(flags, static_cast<uint8_t>(low % 51), static_cast<uint8_t>((low / 51 + mode) % 51),
                      static_cast<uint8_t>(low));
            ASSERT_EQ(Bytes(LoadThenSave(page, node)), Bytes(node)) << "modemFlags " << std::hex << flags;
        }
    }
}

TEST_F(SerialPanels, RecordOfAnotherKindGetsTheInitialValues)
{
    for (uint8_t kind : OtherKinds(PORT_ASYNC_SERIAL)) {
        // A new page for each kind, so the values written are the ones it was built with and owe
        // nothing to an earlier load.
        Hosted<EditPortUart> page;
        const NodeRecord node = Patterned(PROTOCOL_S2_SLAVE, kind);
        const NodeRecord saved = LoadThenSave(page, node);
        NodeRecord expected = node;
        // Kind 5 replaces the top four bits, and the lower twelve, 0xABC from the pattern, have to
        // stay.
        expected.SetWord(at::portWord, 0x5ABC);
        expected.SetWord(at::comPort, 0);
        // 9600 baud, the initial item 4.
        expected.bytes[at::baudCode] = 16;
        expected.SetWord(at::uartFormat, 0);
        EXPECT_EQ(Bytes(saved), Bytes(expected)) << "async page over kind " << int(kind);
    }
    for (uint8_t kind : OtherKinds(PORT_SYNC_SERIAL)) {
        Hosted<EditPortSync> page;
        // The record may hold fields of another port kind in the same bytes. The page must not
        // interpret them, so its own initial values are expected.
        const NodeRecord node = Patterned(PROTOCOL_S2_SLAVE, kind);
        const NodeRecord saved = LoadThenSave(page, node);
        NodeRecord expected = node;
        expected.SetWord(at::portWord, 0x6ABC);
        expected.SetWord(at::comPort, 0);
        // 2400 baud, the initial item 2 of the shorter list.
        expected.bytes[at::baudCode] = 4;
        // Master clock, no CTS, NRZ or idle flags; bits 15..8 as they were.
        expected.SetWord(at::syncFlags,
                         static_cast<uint16_t>((node.Word(at::syncFlags) & 0xFF00) | 0x01));
        EXPECT_EQ(Bytes(saved), Bytes(expected)) << "sync page over kind " << int(kind);
    }
    for (uint8_t kind : OtherKinds(PORT_MODEM)) {
        Hosted<EditPortModem> page;
        const NodeRecord node = Patterned(PROTOCOL_S2_SLAVE, kind);
        const NodeRecord saved = LoadThenSave(page, node);
        NodeRecord expected = node;
        expected.SetWord(at::portWord, 0x7ABC);
        // Mode 5, both attenuations 7, no NRZ, carrier or PTT; bits 5..4
        // as the other kind left them.
        expected.SetWord(at::modemFlags,
                         static_cast<uint16_t>(0x5FC0 | (node.Word(at::modemFlags) & 0x0030)));
        // The initial counts of the spin controls, 3 and 2, overwrite whatever the other kind kept
        // in these two bytes.
        expected.bytes[at::preamble] = 3;
        expected.bytes[at::postamble] = 2;
        EXPECT_EQ(Bytes(saved), Bytes(expected)) << "modem page over kind " << int(kind);
    }
}

// Unlike an unlisted COM port or format, an unlisted baud code is not preserved. Loading selects
// 2400 and saving stores 4, even when the user changes nothing.
TEST_F(SerialPanels, BaudCodesTheListsDoNotOfferShowAndStore2400)
{
    Hosted<EditPortUart> async;
    Hosted<EditPortSync> sync;
    struct Case {
        uint8_t code;
        // The expected results are separate for the two pages because their lists differ: code 93
        // is 56000 on the asynchronous page but unknown to the synchronous one.
        const char* asyncShown;
        uint8_t asyncStored;
        const char* syncShown;
        uint8_t syncStored;
    } cases[] = {
        {0, "2400", 4, "2400", 4},     {3, "2400", 4, "2400", 4},    {200, "2400", 4, "2400", 4},
        {93, "56000", 93, "2400", 4},  {24, "14400", 24, "2400", 4}, {16, "9600", 16, "9600", 16},
    };
    for (const Case& c : cases) {
        // The remaining fields hold values both lists offer, so the baud code is the one thing
        // that can change.
        NodeRecord node = Serial(PORT_ASYNC_SERIAL, 1, c.code, 2);
        async->LoadFromNode(node);
        EXPECT_EQ(async->ChoiceBaud->GetStringSelection(), c.asyncShown) << int(c.code);
        async->SaveToNode(node);
        EXPECT_EQ(node.bytes[at::baudCode], c.asyncStored) << int(c.code);

        // Built anew because the first save may already have replaced the code in the record.
        node = Serial(PORT_SYNC_SERIAL, 1, c.code, 0x0002);
        sync->LoadFromNode(node);
        EXPECT_EQ(sync->ChoiceBaud->GetStringSelection(), c.syncShown) << int(c.code);
        sync->SaveToNode(node);
        EXPECT_EQ(node.bytes[at::baudCode], c.syncStored) << int(c.code);
    }
}

TEST_F(SerialPanels, ValuesNoListOffersSurviveAnEditOfTheBaudRate)
{
    {
        Hosted<EditPortUart> page;
        // COM4 and format 9 have no items, while code 16 is the offered 9600.
        NodeRecord node = Serial(PORT_ASYNC_SERIAL, 3, 16, 9);
        const NodeRecord before = node;
        page->LoadFromNode(node);
        // An unlisted value must leave the list without a selection. Falling back to item 0 would
        // turn COM4 into COM1 on the next save.
        EXPECT_EQ(page->ChoiceComPort->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(page->ChoiceFormat->GetSelection(), wxNOT_FOUND);
        // Item 11 is 115200. An edit of one list must not make the page give up the values it
        // remembers for the other two.
        Choose(page->ChoiceBaud, 11);
        page->SaveToNode(node);
        // The exempt offset is checked separately below, so the rest of the record is proved
        // unchanged first.
        ExpectSameBytesBut(node, before, {at::baudCode}, "async");
        EXPECT_EQ(node.bytes[at::baudCode], 192);
    }
    {
        Hosted<EditPortSync> page;
        // COM4 and clock mode 5.
        NodeRecord node = Serial(PORT_SYNC_SERIAL, 3, 4, 0xAB95);
        const NodeRecord before = node;
        page->LoadFromNode(node);
        EXPECT_EQ(page->ChoiceComPort->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(page->ChoiceMode->GetSelection(), wxNOT_FOUND);
        // Item 0 is 600 baud, code 1. Clock mode 5 and the other flags of 0xAB95 have to stay
        // although the page writes that word again.
        Choose(page->ChoiceBaud, 0);
        page->SaveToNode(node);
        ExpectSameBytesBut(node, before, {at::baudCode}, "sync");
        EXPECT_EQ(node.bytes[at::baudCode], 1);
    }
}

// Each page is loaded, changed through its controls and saved. The expected words are written out,
// so a load and a save that misplace a field in the same way cannot hide it.
TEST_F(SerialPanels, UserChoicesReachTheirBytes)
{
    {
        Hosted<EditPortUart> page;
        NodeRecord node = Serial(PORT_ASYNC_SERIAL, 0, 16, 0);
        // Taken before the save changes the record, so the expected result starts from the
        // original bytes.
        const NodeRecord before = node;
        page->LoadFromNode(node);
        Choose(page->ChoiceComPort, 2);
        Choose(page->ChoiceBaud, 11);
        Choose(page->ChoiceFormat, 5);
        page->SaveToNode(node);
        NodeRecord expected = before;
        expected.SetWord(at::comPort, 2);
        expected.bytes[at::baudCode] = 192;
        expected.SetWord(at::uartFormat, 5);
        EXPECT_EQ(Bytes(node), Bytes(expected));
    }
    {
        Hosted<EditPortSync> page;
        NodeRecord node = Serial(PORT_SYNC_SERIAL, 0, 4, 0xAB00);
        page->LoadFromNode(node);
        EXPECT_EQ(page->ChoiceMode->GetSelection(), wxNOT_FOUND) << "clock mode 0";
        // Choosing an item must replace the unlisted clock mode 0 that the page remembered from
        // the load.
        Choose(page->ChoiceMode, 1);
        Tick(page->CheckBoxUseCts, true);
        Choose(page->ChoiceNrz, 2);
        Tick(page->CheckBox1SendIdle7E, true);
        Choose(page->ChoiceComPort, 1);
        Choose(page->ChoiceBaud, 4);
        page->SaveToNode(node);
        // The high byte 0xAB is kept. In 0xD2, 0x80 is the idle flags, 0x40 NRZ item 2, 0x10 CTS,
        // and 2 the clock mode of item 1.
        EXPECT_EQ(node.Word(at::syncFlags), 0xABD2);
        EXPECT_EQ(node.Word(at::comPort), 1);
        EXPECT_EQ(node.bytes[at::baudCode], 16);
    }
    {
        Hosted<EditPortModem> page;
        NodeRecord node = Modem(0x5FF0, 3, 2);
        const NodeRecord before = node;
        page->LoadFromNode(node);
        Choose(page->ChoiceMode, 11);
        Choose(page->ChoiceNrz, 2);
        Choose(page->ChoiceRxAttn, 1);
        Choose(page->ChoiceTxAttn, 2);
        SpinTo(page->SpinCtrlPreamble, 50);
        SpinTo(page->SpinCtrlPostamble, 0);
        Tick(page->CheckBoxCarrier, true);
        Tick(page->CheckBoxPttActiveLow, true);
        page->SaveToNode(node);
        NodeRecord expected = before;
        // Item 11 is mode 13, 0xD. Rx 1 and Tx 2 give 0x0200 and 0x0080, bits 5..4 stay as 0x30,
        // NRZ item 2 is 0x04, carrier 0x02 and PTT 0x01.
        expected.SetWord(at::modemFlags, 0xD2B7);
        expected.bytes[at::preamble] = 50;
        expected.bytes[at::postamble] = 0;
        EXPECT_EQ(Bytes(node), Bytes(expected));
    }
}

namespace {

// A check box of a page by its window name, and the bit of the page's
// flag word it stands for.
struct BoxBit {
    // Looked up as a window name, so it must equal the name the page gives the box when it creates
    // it.
    const char* name;
    // Must be a single bit that no other box in the list uses, since the check compares the bits
    // for equality.
    uint16_t bit;
};

// Over a record with none of the boxes' bits set: each bit set alone
// ticks its own box and no other, and each box ticked alone stores its own
// bit and changes no other byte.
template <class Panel>
void ExpectEachBoxOwnsItsBit(const NodeRecord& clear, size_t word, std::initializer_list<BoxBit> boxes)
{
    Hosted<Panel> page;
    for (const BoxBit& own : boxes) {
        NodeRecord node = clear;
        node.SetWord(word, static_cast<uint16_t>(clear.Word(word) | own.bit));
        // This record serves twice: it is loaded to see which box is ticked, and later it is the
        // exact result expected from ticking that box by hand.
        const NodeRecord withBit = node;
        page->LoadFromNode(node);
        // Going through the whole list also catches a box that reacts to a neighbour's bit.
        for (const BoxBit& box : boxes)
            EXPECT_EQ(page.template Find<wxCheckBox>(box.name)->GetValue(), box.bit == own.bit)
                << box.name << " after loading the bit of " << own.name << " alone";

        // Loading the clear record again unticks the box from the first half, so the tick that
        // follows is a real change.
        node = clear;
        page->LoadFromNode(node);
        // The template keyword is needed because the type of page depends on Panel; without it the
        // compiler would read the angle bracket as a comparison.
        Tick(page.template Find<wxCheckBox>(own.name), true);
        page->SaveToNode(node);
        EXPECT_EQ(Bytes(node), Bytes(withBit)) << own.name << " ticked alone";
    }
}

}  // namespace

TEST_F(SerialPanels, EachBoxOwnsItsBit)
{
    // Clock mode 1, COM1 at 2400 baud; mode 5 with both attenuations 7.
    ExpectEachBoxOwnsItsBit<EditPortSync>(Serial(PORT_SYNC_SERIAL, 0, 4, 0xAB01), at::syncFlags,
                                          {{"ID_CHECKBOXUSECTS", 0x10}, {"ID_CHECKBOX1SENDIDLE7E", 0x80}});
    ExpectEachBoxOwnsItsBit<EditPortModem>(Modem(0x5FC0, 3, 2), at::modemFlags,
                                           {{"ID_CHECKBOXCARRIER", 0x02}, {"ID_CHECKBOXPTTACTIVELOW", 0x01}});
}

// NRZ is two bits but a single choice. The load tests the NRZs bit first, and the save writes the
// selected item's bit and clears the other.
TEST_F(SerialPanels, BothNrzBitsLoadAsTheFirstAndSaveItAlone)
{
    {
        Hosted<EditPortSync> page;
        // 0x61 is clock mode 1 with both NRZ bits, 0x20 for NRZs and 0x40 for NRZi. Saving drops
        // 0x40 and leaves 0x21.
        NodeRecord node = Serial(PORT_SYNC_SERIAL, 0, 4, 0x1261);
        page->LoadFromNode(node);
        EXPECT_EQ(page->ChoiceNrz->GetStringSelection(), "NRZs");
        page->SaveToNode(node);
        EXPECT_EQ(node.Word(at::syncFlags), 0x1221);
    }
    {
        Hosted<EditPortModem> page;
        // On the modem page NRZs is 0x08 and NRZi is 0x04, so 0x3C is saved as 0x38. The 0x30
        // belongs to the two kept bits.
        NodeRecord node = Modem(0x503C, 3, 2);
        page->LoadFromNode(node);
        EXPECT_EQ(page->ChoiceNrz->GetStringSelection(), "NRZs");
        page->SaveToNode(node);
        EXPECT_EQ(node.Word(at::modemFlags), 0x5038);
    }
}

// The spin control's maximum cuts the count on loading, and saving writes back what is shown.
// Opening and saving such a record therefore changes it without an edit.
TEST_F(SerialPanels, ModemCountsAboveFiftyShowAndSaveFifty)
{
    Hosted<EditPortModem> page;
    struct Case {
        // The cases exceed the limit in one count, in the other and in both, which shows that the
        // two are limited independently.
        uint8_t preamble;
        uint8_t postamble;
        int shownPreamble;
        int shownPostamble;
    } cases[] = {{51, 50, 50, 50}, {50, 51, 50, 50}, {255, 200, 50, 50}, {0, 255, 0, 50}};
    for (const Case& c : cases) {
        NodeRecord node = Modem(0x5FC0, c.preamble, c.postamble);
        page->LoadFromNode(node);
        EXPECT_EQ(page->SpinCtrlPreamble->GetValue(), c.shownPreamble) << int(c.preamble);
        EXPECT_EQ(page->SpinCtrlPostamble->GetValue(), c.shownPostamble) << int(c.postamble);
        page->SaveToNode(node);
        EXPECT_EQ(node.bytes[at::preamble], c.shownPreamble) << int(c.preamble);
        EXPECT_EQ(node.bytes[at::postamble], c.shownPostamble) << int(c.postamble);
    }
}

// With no item selected the save writes mode 1, whatever the stored mode was. That agrees with the
// rule of index plus 2, since wxNOT_FOUND is -1.
TEST_F(SerialPanels, ModemModesThatNameNoModeShowNoneAndSaveOne)
{
    Hosted<EditPortModem> page;
    for (unsigned mode : {0, 1, 14, 15}) {
        // 0x0ABF sets both attenuations, the kept bits, both NRZ bits, carrier and PTT. Apart from
        // the mode, the save changes just the second NRZ bit: 0xBF becomes 0xBB.
        NodeRecord node = Modem(static_cast<uint16_t>(mode << 12 | 0x0ABF), 7, 8);
        const NodeRecord before = node;
        page->LoadFromNode(node);
        EXPECT_EQ(page->ChoiceMode->GetSelection(), wxNOT_FOUND) << mode;
        page->SaveToNode(node);
        NodeRecord expected = before;
        expected.SetWord(at::modemFlags, 0x1ABB);
        EXPECT_EQ(Bytes(node), Bytes(expected)) << mode;
    }
}

// The pages as the real editor builds them, through its port list.
using SerialPagesInTheEditor = panel_test::PageTest;

TEST_F(SerialPagesInTheEditor, TcpServerTurnedModemKeepsTheLowTwelveBits)
{
    NodeRecord node = Patterned(PROTOCOL_CONTROL, PORT_TCP_SERVER);
    const NodeRecord before = node;
    const bool accepted = RunEditor(node, [](EditNodeDialog* dialog) {
        // The port list starts with kind 1, so the index is the kind minus one.
        Choose(dialog->ChoicePort, PORT_MODEM - 1);
        PortPage<EditPortModem>(dialog, "Modem");
        Click(dialog->ButtonOK);
    });
    EXPECT_TRUE(accepted);
    // 7 is the modem's kind; the 0xABC below it was there before the change.
    EXPECT_EQ(node.PortWord(), 0x7ABC);
    // The modem's initial values; the TCP server's and the other kinds'
    // bytes stay.
    for (size_t i = at::serverIp; i < at::postamble; ++i)
        EXPECT_EQ(node.bytes[i], before.bytes[i]) << "byte " << i;
    EXPECT_EQ(node.bytes[at::baudCode], before.bytes[at::baudCode]);
    // The initial mode and attenuations are new, but bits 5..4 come from whatever the TCP server
    // kept in this word.
    EXPECT_EQ(node.Word(at::modemFlags), 0x5FC0 | (before.Word(at::modemFlags) & 0x0030));
    EXPECT_EQ(node.bytes[at::preamble], 3);
    EXPECT_EQ(node.bytes[at::postamble], 2);
}

// Switching the port kind must not save the page being left. Otherwise the asynchronous and
// synchronous pages would overwrite the modem's bytes on the way through.
TEST_F(SerialPagesInTheEditor, PagesAreWholeAndGoingBackShowsTheStoredValues)
{
    NodeRecord node = Modem(0xD2B7, 44, 11);
    const NodeRecord before = node;
    const bool accepted = RunEditor(node, [](EditNodeDialog* dialog) {
        EditPortModem* modem = PortPage<EditPortModem>(dialog, "Modem");
        ASSERT_NE(modem, nullptr);
        EXPECT_EQ(modem->ChoiceMode->GetSelection(), 11);
        // This edit is meant to be lost: the stored 44 has to reappear when the modem page is
        // shown again.
        SpinTo(modem->SpinCtrlPreamble, 5);
        // Layout has to settle before the dialog is measured; the same step follows each change of
        // page below.
        frame_test::Settle();
        ExpectWholeAndUsable(dialog, "Modem");

        Choose(dialog->ChoicePort, PORT_ASYNC_SERIAL - 1);
        PortPage<EditPortUart>(dialog, "Serial Async");
        frame_test::Settle();
        ExpectWholeAndUsable(dialog, "Serial Async");
        Choose(dialog->ChoicePort, PORT_SYNC_SERIAL - 1);
        PortPage<EditPortSync>(dialog, "Serial Sync");
        frame_test::Settle();
        ExpectWholeAndUsable(dialog, "Serial Sync");

        Choose(dialog->ChoicePort, PORT_MODEM - 1);
        // Fetched again because the earlier pointer belongs to the page shown before the switches
        // and may no longer be valid.
        modem = PortPage<EditPortModem>(dialog, "Modem");
        ASSERT_NE(modem, nullptr);
        // 44 is the record's value and not the 5 typed earlier, so the page was filled from the
        // record again.
        EXPECT_EQ(modem->SpinCtrlPreamble->GetValue(), 44);
        EXPECT_EQ(modem->SpinCtrlPostamble->GetValue(), 11);
        EXPECT_EQ(modem->ChoiceMode->GetSelection(), 11);
        // OK saves the page now shown. As it holds the stored values, the port bytes must end up
        // exactly as they began.
        Click(dialog->ButtonOK);
    });
    EXPECT_TRUE(accepted);
    for (size_t i = at::portWord; i < at::slaveCount; ++i)
        EXPECT_EQ(node.bytes[i], before.bytes[i]) << "byte " << i;
}

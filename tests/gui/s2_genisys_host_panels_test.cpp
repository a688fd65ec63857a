// The S2, Genisys and Host Master and Slave pages: what they show, what a
// load and a save do to every byte of a record, and the node editor
// carrying a record from a master's page to its slave's.
#include "nodeeditor/EditNodeDialog.h"
#include "nodeeditor/protocols/EditProtocolGenisysMaster.h"
#include "nodeeditor/protocols/EditProtocolGenisysSlave.h"
#include "nodeeditor/protocols/EditProtocolHostMaster.h"
#include "nodeeditor/protocols/EditProtocolHostSlave.h"
#include "nodeeditor/protocols/EditProtocolS2Master.h"
#include "nodeeditor/protocols/EditProtocolS2Slave.h"

#include "panel_helpers.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using panel_test::ControlRow;
using panel_test::ExpectBuiltAs;
using panel_test::ExpectSameBytesBut;
using panel_test::Hosted;
using panel_test::kNoDataList;
using panel_test::kNrzList;
using panel_test::LoadThenSave;
using panel_test::Patterned;
using panel_test::RunEditor;
using panel_test::Shown;
namespace at = record_test::at;

namespace {

using ProtocolPanels = panel_test::PageTest;

// Items are joined with "|" in list order, and the tests append " @0" for the selected item. The
// spelling has to match the page's labels letter for letter.
const std::string kImplementationList = "Implimentation US&S|Implimentation GE / Harmon";

// A stored word and pollTime, and what a load followed by a save without a
// change leaves in them.
struct RoundTrip {
    // Both stored values go into the record before the load, so a page sees them exactly as a file
    // would deliver them.
    uint16_t params;
    uint8_t pollTime;
    // For bits the page does not own this repeats params. Bits it does own may differ, as when two
    // exclusive bits are both set and one is dropped.
    uint16_t savedParams;
    // Equals pollTime where the page leaves that byte alone. Where the page owns it, a value under
    // the control's minimum comes back raised to that minimum.
    uint8_t savedPollTime;
};

// Every case on one page, asserting all 83 bytes: only the protocol word
// and pollTime may change, and only as the case says.
template <class Panel>
void ExpectRoundTrips(uint8_t code, const std::vector<RoundTrip>& cases)
{
    // One page serves the whole table, so a value left over from the previous case would also show
    // up as a wrong byte in the next one.
    Hosted<Panel> hosted;
    for (const RoundTrip& c : cases) {
        // The pattern gives the remaining bytes recognisable contents, so a stray write to a field
        // of some other page is noticed.
        NodeRecord node = Patterned(code, PORT_TCP_CLIENT);
        node.SetWord(at::protocolParams, c.params);
        node.bytes[at::pollTime] = c.pollTime;
        // Copied after both inputs are set, so the expected record differs from the input in
        // nothing but the two saved values below.
        NodeRecord expected = node;
        expected.SetWord(at::protocolParams, c.savedParams);
        expected.bytes[at::pollTime] = c.savedPollTime;

        // The empty list names no exempt offsets: the comparison covers the entire record. The
        // message carries the inputs because hundreds of cases share this one line.
        ExpectSameBytesBut(LoadThenSave(hosted, node), expected, {},
                           wxString::Format("params %04X pollTime %d:", c.params, c.pollTime).utf8_string());
    }
}

// A page loaded from a record of any other protocol keeps its initial
// values; saving them writes the page's code, initialBits and (where the
// page owns it) pollTime, and keeps every bit under keptBits.
template <class Panel>
void ExpectInitialValuesOverOtherProtocols(uint8_t code, uint16_t keptBits, uint16_t initialBits, int pollTime)
{
    // The same page takes 255 foreign codes with three words each, 765 loads. A foreign value that
    // slipped into a control would spoil the later cases too.
    Hosted<Panel> hosted;
    for (int other = 0; other < 256; ++other) {
        // A record with the page's own code would be read into the controls, which is the opposite
        // of what is checked here.
        if (other == code)
            continue;
        // All ones reveals bits the page fails to clear, all zeros reveals bits it fails to set,
        // and the mixed word catches shifted masks.
        for (uint16_t params : {0xFFFF, 0x0000, 0x5A5A}) {
            NodeRecord node = Patterned(static_cast<uint8_t>(other), PORT_UDP_SERVER);
            node.SetWord(at::protocolParams, params);
            NodeRecord expected = node;
            expected.bytes[at::protocol] = code;
            // For the S2 Master, 0x5A5A & 0xC000 leaves 0x4000, and the initial flag counts add
            // 0x0011, giving 0x4011.
            expected.SetWord(at::protocolParams, static_cast<uint16_t>((params & keptBits) | initialBits));
            // A negative pollTime marks a page that does not own the byte. The parameter is an int
            // so that -1 stays distinct from the byte values 0..255.
            if (pollTime >= 0)
                expected.bytes[at::pollTime] = static_cast<uint8_t>(pollTime);

            ExpectSameBytesBut(LoadThenSave(hosted, node), expected, {},
                               wxString::Format("from protocol %d, params %04X:", other, params).utf8_string());
        }
    }
}

// A stored word and what a save makes of it.
struct WordPair {
    // The two are equal when the word has no conflicting bits. They differ where a pair of
    // exclusive bits is set together, or where a lone bit matches no list item.
    uint16_t stored, saved;
};

// Bits 0..3 and 4..7 hold the start and end flag counts, 8 the control byte, 9..10 NRZ, 11 no bit
// stuffing, 12..13 no-data, and 14..15 are kept. With both bits of a pair set, the lower one
// survives: 0x3FFF loses 0x0400 and 0x2000 and becomes 0x1BFF.
const std::vector<WordPair> kS2Words = {
    {0x3FFF, 0x1BFF}, {0xFFFF, 0xDBFF}, {0x0000, 0x0000}, {0x0011, 0x0011}, {0xC000, 0xC000},
    {0x0600, 0x0200}, {0x3000, 0x1000}, {0x2400, 0x2400}, {0x4ACF, 0x4ACF}, {0x89F0, 0x89F0},
};

// Bits 0..7 only: the high byte is swept on its own.
const std::vector<WordPair> kGenisysLowBytes = {
    {0x30, 0x10}, {0x20, 0x00}, {0x0C, 0x04}, {0xFF, 0xD7}, {0xC3, 0xC3},
    {0x00, 0x00}, {0x08, 0x08}, {0x41, 0x41}, {0x92, 0x92}, {0x1E, 0x16},
};

// The loop number in the low byte.
const std::vector<WordPair> kHostWords = {
    {0x00FF, 0x00FF}, {0x0300, 0x0100}, {0x03FF, 0x01FF}, {0xFFFF, 0xFDFF}, {0xFC00, 0xFC00},
    {0x0000, 0x0000}, {0x0207, 0x0207}, {0x0180, 0x0180}, {0xA9FE, 0xA9FE}, {0x5601, 0x5601},
};

// One case for every value 0..255 of the byte under test, each over the
// next word of the table.
std::vector<RoundTrip> ForEveryByte(const std::vector<WordPair>& words,
                                    const std::function<RoundTrip(int value, const WordPair& word)>& make)
{
    // The result has 256 cases. The tables hold ten words, so the modulo pairs value 13 with entry
    // 3 and each word meets at least 25 different bytes. An empty table would divide by zero.
    std::vector<RoundTrip> cases;
    for (int value = 0; value < 256; ++value)
        cases.push_back(make(value, words[value % words.size()]));
    return cases;
}

}  // namespace

namespace {

// The framing rows both S2 pages begin with.
template <class P>
std::vector<ControlRow> S2FramingControls()
{
    // The third column is the control's state as text: range, value and displayed text for a spin
    // control, "[ ]" for an unticked box, and "@0" for the selected list item. P supplies the ids
    // because each page class declares its own.
    return {
        {"ID_STATICTEXT1", P::ID_STATICTEXT1, "Number of start flags"},
        {"ID_SPINCTRLSTARTFLAGS", P::ID_SPINCTRLSTARTFLAGS, "0..15 = 1 \"1\""},
        {"ID_STATICTEXT2", P::ID_STATICTEXT2, "Number of end flags"},
        {"ID_SPINCTRLENDFLAGS", P::ID_SPINCTRLENDFLAGS, "0..15 = 1 \"1\""},
        {"ID_CHECKBOXCTRLBYTE", P::ID_CHECKBOXCTRLBYTE, "Insert extra frame/control byte [ ]"},
        {"ID_CHOICENRZ", P::ID_CHOICENRZ, kNrzList + " @0"},
        {"ID_CHECKBOXBITSTUFFING", P::ID_CHECKBOXBITSTUFFING, "No bit stuffing [ ]"},
        {"ID_CHOICENODATA", P::ID_CHOICENODATA, kNoDataList + " @0"},
    };
}

}  // namespace

// The master differs from the slave by the poll interval rows, which matches the save tests: the
// master writes pollTime and the slave leaves it alone.
TEST_F(ProtocolPanels, S2PagesAreBuiltWithTheirInitialValues)
{
    using M = EditProtocolS2Master;
    std::vector<ControlRow> master = S2FramingControls<M>();
    // Appended after the shared rows, with ID_PANEL1 last as on the other pages.
    master.insert(master.end(), {
        {"ID_STATICTEXT3", M::ID_STATICTEXT3, "Poll interval"},
        {"ID_SPINCTRLPOLLINTERVAL", M::ID_SPINCTRLPOLLINTERVAL, "100..2550 = 1000 \"1000\""},
        {"ID_STATICTEXT4", M::ID_STATICTEXT4, "mSec"},
        {"ID_PANEL1", M::ID_PANEL1, ""},
    });
    Hosted<M> hosted;
    ExpectBuiltAs(hosted, "id", master);
    // The poll interval's layout size is a floor, never a squeeze.
    const wxSize size = hosted->SpinCtrlPollInterval->GetSize();
    // FromDIP scales the size to the display's resolution, so the comparison with the pixel size
    // also holds on a scaled screen.
    const wxSize table = hosted->SpinCtrlPollInterval->FromDIP(wxSize(82, 25));
    EXPECT_GE(size.x, table.x);
    EXPECT_GE(size.y, table.y);

    using S = EditProtocolS2Slave;
    std::vector<ControlRow> slave = S2FramingControls<S>();
    // No poll interval rows here; adding such a control to the slave page has to be matched by a
    // change to this list.
    slave.push_back({"ID_PANEL1", S::ID_PANEL1, ""});
    Hosted<S> slavePage;
    ExpectBuiltAs(slavePage, "id", slave);
}

// The master's initial 500 ms is what a save turns into 0x32 in the high byte of the protocol
// word. The slave has no interval control and keeps that byte as it finds it.
TEST_F(ProtocolPanels, GenisysPagesAreBuiltWithTheirInitialValues)
{
    using M = EditProtocolGenisysMaster;
    Hosted<M> master;
    ExpectBuiltAs(master, "id",
                  {
                      {"ID_STATICTEXT1", M::ID_STATICTEXT1, "Poll interval"},
                      {"ID_SPINCTRLPOLLINTERVAL", M::ID_SPINCTRLPOLLINTERVAL, "200..2550 = 500 \"500\""},
                      {"ID_STATICTEXT2", M::ID_STATICTEXT2, "mS"},
                      {"ID_CHECKBOXSECUREPOLLS", M::ID_CHECKBOXSECUREPOLLS, "Secure polls [ ]"},
                      {"ID_CHECKBOXCONTROLSCHECKBACK", M::ID_CHECKBOXCONTROLSCHECKBACK, "Controls checkback [ ]"},
                      {"ID_CHOICENODATA", M::ID_CHOICENODATA, kNoDataList + " @0"},
                      {"ID_CHOICEIMPLIMENTATION", M::ID_CHOICEIMPLIMENTATION, kImplementationList + " @0"},
                      {"ID_PANEL1", M::ID_PANEL1, ""},
                  });
    using S = EditProtocolGenisysSlave;
    // On the slave page the implementation list is called Choice2, yet it offers the same two
    // items and uses the same bits as the master's ChoiceImplimentation.
    Hosted<S> slave;
    ExpectBuiltAs(slave, "wxID_ANY",
                  {
                      {"ID_CHOICENODATA", S::ID_CHOICENODATA, kNoDataList + " @0"},
                      {"ID_CHOICE2", S::ID_CHOICE2, kImplementationList + " @0"},
                      {"ID_PANEL1", S::ID_PANEL1, ""},
                  });
}

// Here it is the slave that has the poll rate, the reverse of the S2 and Genisys pages, so the
// Host Slave writes pollTime and the Host Master does not.
TEST_F(ProtocolPanels, HostPagesAreBuiltWithTheirInitialValues)
{
    using M = EditProtocolHostMaster;
    Hosted<M> master;
    ExpectBuiltAs(master, "id",
                  {
                      {"ID_STATICTEXT1", M::ID_STATICTEXT1, "Loop number"},
                      {"ID_SPINCTRLLOOPNUMBER", M::ID_SPINCTRLLOOPNUMBER, "0..255 = 0 \"0\""},
                      {"ID_CHOICENODATA", M::ID_CHOICENODATA, kNoDataList + " @0"},
                      {"ID_PANEL1", M::ID_PANEL1, ""},
                  });
    using S = EditProtocolHostSlave;
    Hosted<S> slave;
    ExpectBuiltAs(slave, "id",
                  {
                      {"ID_STATICTEXT1", S::ID_STATICTEXT1, "Loop number"},
                      {"ID_SPINCTRLLOOPNUMBER", S::ID_SPINCTRLLOOPNUMBER, "0..255 = 0 \"0\""},
                      {"ID_STATICTEXT2", S::ID_STATICTEXT2, "Poll rate"},
                      {"ID_SPINCTRLPOLLRATE", S::ID_SPINCTRLPOLLRATE, "200..2550 = 500 \"500\""},
                      {"ID_STATICTEXT3", S::ID_STATICTEXT3, "mS"},
                      {"ID_CHOICENODATA", S::ID_CHOICENODATA, kNoDataList + " @0"},
                      {"ID_PANEL1", S::ID_PANEL1, ""},
                  });
}

// pollTime counts tens of milliseconds and the spin control works in milliseconds. A stored 7
// means 70 ms, is shown as 100 and is saved as 10, while its word 0x2400 comes back unchanged.
TEST_F(ProtocolPanels, S2MasterLoadThenSave)
{
    // pollTime 0..9 asks for less than the 100 ms minimum and comes back
    // as 10; 10..255 come back unchanged.
    ExpectRoundTrips<EditProtocolS2Master>(
        PROTOCOL_S2_MASTER, ForEveryByte(kS2Words, [](int pollTime, const WordPair& word) {
            // The maximum stands for the spin control's lower limit of 100 ms. No upper limit is
            // needed, because 255 gives 2550, the top of the range.
            return RoundTrip{word.stored, uint8_t(pollTime), word.saved, uint8_t(std::max(pollTime, 10))};
        }));
}

// The word follows the same rules as on the master page, but a pollTime below 10 must survive,
// since this page has no control that could raise it.
TEST_F(ProtocolPanels, S2SlaveLoadThenSaveLeavesPollTime)
{
    ExpectRoundTrips<EditProtocolS2Slave>(
        PROTOCOL_S2_SLAVE, ForEveryByte(kS2Words, [](int pollTime, const WordPair& word) {
            return RoundTrip{word.stored, uint8_t(pollTime), word.saved, uint8_t(pollTime)};
        }));
}

// The interval sits in the high byte of the protocol word. With interval 3 the stored word is
// 0x03FF and the saved one 0x14D7: 3 is raised to 20, and the low byte drops bits 3 and 5.
TEST_F(ProtocolPanels, GenisysMasterLoadThenSave)
{
    // Byte 2 0..19 asks for less than the 200 ms minimum and comes back as
    // 20; 20..255 come back unchanged.  pollTime is not the master's.
    ExpectRoundTrips<EditProtocolGenisysMaster>(
        PROTOCOL_GENISYS_MASTER, ForEveryByte(kGenisysLowBytes, [](int interval, const WordPair& low) {
            // pollTime is given the complement of the interval. The two can never be equal, so a
            // page that wrote its interval into pollTime would be caught in every case.
            return RoundTrip{uint16_t(interval << 8 | low.stored), uint8_t(255 - interval),
                             uint16_t(std::max(interval, 20) << 8 | low.saved), uint8_t(255 - interval)};
        }));
}

// The high byte that the master reads as its interval has no minimum here: 0x03FF becomes 0x03D7,
// with the 3 left alone.
TEST_F(ProtocolPanels, GenisysSlaveLoadThenSaveTouchesBits2To5Only)
{
    ExpectRoundTrips<EditProtocolGenisysSlave>(
        PROTOCOL_GENISYS_SLAVE, ForEveryByte(kGenisysLowBytes, [](int high, const WordPair& low) {
            return RoundTrip{uint16_t(high << 8 | low.stored), uint8_t(high), uint16_t(high << 8 | low.saved),
                             uint8_t(high)};
        }));
}

// The sweep replaces the table's low byte by the loop number, so just the table's high byte is
// used. Loop 3 gives 0xFF03 stored and 0xFD03 saved, because no-data bits 8 and 9 were both set.
TEST_F(ProtocolPanels, HostMasterLoadThenSaveLeavesPollTime)
{
    ExpectRoundTrips<EditProtocolHostMaster>(
        PROTOCOL_HOST_MASTER, ForEveryByte(kHostWords, [](int loop, const WordPair& word) {
            return RoundTrip{uint16_t((word.stored & 0xFF00) | loop), uint8_t(loop),
                             uint16_t((word.saved & 0xFF00) | loop), uint8_t(loop)};
        }));
}

// Here the loop number comes from the table and pollTime is swept. Value 12 goes with 0x03FF: the
// word is saved as 0x01FF and the 120 ms become 200, stored as 20.
TEST_F(ProtocolPanels, HostSlaveLoadThenSave)
{
    // pollTime 0..19 asks for less than the 200 ms minimum and comes back
    // as 20; 20..255 come back unchanged.
    ExpectRoundTrips<EditProtocolHostSlave>(
        PROTOCOL_HOST_SLAVE, ForEveryByte(kHostWords, [](int pollTime, const WordPair& word) {
            return RoundTrip{word.stored, uint8_t(pollTime), word.saved, uint8_t(std::max(pollTime, 20))};
        }));
}

// The round trips would not notice a load and a save that misplace a field in the same way. These
// checks look at the controls themselves after known words.
TEST_F(ProtocolPanels, LoadShowsTheStoredValues)
{
    {
        Hosted<EditProtocolS2Master> s2;
        NodeRecord node = Patterned(PROTOCOL_S2_MASTER, PORT_MODEM);
        // Both flag counts are 15 and both boxes are on. NRZ and no-data have both of their bits
        // set, and each list then shows item 1.
        node.SetWord(at::protocolParams, 0x3FFF);
        node.bytes[at::pollTime] = 255;
        s2->LoadFromNode(node);
        EXPECT_EQ(Shown(s2->SpinCtrlStartFlags), "0..15 = 15 \"15\"");
        EXPECT_EQ(Shown(s2->SpinCtrlEndFlags), "0..15 = 15 \"15\"");
        EXPECT_TRUE(s2->CheckBoxCtrlByte->GetValue());
        EXPECT_EQ(s2->ChoiceNrz->GetSelection(), 1);
        EXPECT_TRUE(s2->CheckBoxBitStuffing->GetValue());
        EXPECT_EQ(s2->ChoiceNoData->GetSelection(), 1);
        EXPECT_EQ(Shown(s2->SpinCtrlPollInterval), "100..2550 = 2550 \"2550\"");
        // A second load into the same page has to untick the boxes as well. 0xA3 gives 3 start and
        // 10 end flags, 0x0400 is NRZ item 2 and 0x2000 is no-data item 2.
        node.SetWord(at::protocolParams, 0x24A3);
        // 3 stands for 30 ms, below the control's range, so the page shows its minimum of 100.
        node.bytes[at::pollTime] = 3;
        s2->LoadFromNode(node);
        EXPECT_EQ(s2->SpinCtrlStartFlags->GetValue(), 3);
        EXPECT_EQ(s2->SpinCtrlEndFlags->GetValue(), 10);
        EXPECT_FALSE(s2->CheckBoxCtrlByte->GetValue());
        EXPECT_EQ(s2->ChoiceNrz->GetSelection(), 2);
        EXPECT_FALSE(s2->CheckBoxBitStuffing->GetValue());
        EXPECT_EQ(s2->ChoiceNoData->GetSelection(), 2);
        EXPECT_EQ(Shown(s2->SpinCtrlPollInterval), "100..2550 = 100 \"100\"");
    }
    {
        Hosted<EditProtocolGenisysMaster> genisys;
        NodeRecord node = Patterned(PROTOCOL_GENISYS_MASTER, PORT_MODEM);
        // The high byte 0xFF is 2550 ms. In 0x2B, bit 0 is secure polls, bit 1 controls checkback,
        // bit 3 no-data item 2, and bit 5 is set without bit 4.
        node.SetWord(at::protocolParams, 0xFF2B);
        genisys->LoadFromNode(node);
        EXPECT_EQ(Shown(genisys->SpinCtrlPollInterval), "200..2550 = 2550 \"2550\"");
        EXPECT_TRUE(genisys->CheckBoxSecurePolls->GetValue());
        EXPECT_TRUE(genisys->CheckBoxControlsCheckback->GetValue());
        EXPECT_EQ(genisys->ChoiceNoData->GetSelection(), 2);
        // Bit 5 alone names no implementation: the list shows none.
        EXPECT_EQ(genisys->ChoiceImplimentation->GetSelection(), wxNOT_FOUND);

        Hosted<EditProtocolGenisysSlave> slave;
        node.bytes[at::protocol] = PROTOCOL_GENISYS_SLAVE;
        // Bits 2 and 3 are both set, and so are 4 and 5. In each pair the lower bit decides, so
        // both lists show item 1.
        node.SetWord(at::protocolParams, 0x003C);
        slave->LoadFromNode(node);
        EXPECT_EQ(slave->ChoiceNoData->GetSelection(), 1);
        EXPECT_EQ(slave->Choice2->GetSelection(), 1);
    }
    {
        Hosted<EditProtocolHostSlave> host;
        NodeRecord node = Patterned(PROTOCOL_HOST_SLAVE, PORT_MODEM);
        // Loop number 255 in the low byte, and bit 9 alone for no-data item 2.
        node.SetWord(at::protocolParams, 0x02FF);
        node.bytes[at::pollTime] = 7;
        host->LoadFromNode(node);
        EXPECT_EQ(Shown(host->SpinCtrlLoopNumber), "0..255 = 255 \"255\"");
        EXPECT_EQ(Shown(host->SpinCtrlPollRate), "200..2550 = 200 \"200\"");
        EXPECT_EQ(host->ChoiceNoData->GetSelection(), 2);
    }
}

// Arguments after the code are the bits kept from the old word, the bits the initial values set,
// and the initial pollTime or -1. Changing a page's initial value means changing its line here as
// well as its construction test.
TEST_F(ProtocolPanels, OtherProtocolsRecordsGetTheInitialValues)
{
    // 0x0011 is one start and one end flag; 100 is the initial 1000 ms in tens.
    ExpectInitialValuesOverOtherProtocols<EditProtocolS2Master>(PROTOCOL_S2_MASTER, 0xC000, 0x0011, 100);
    ExpectInitialValuesOverOtherProtocols<EditProtocolS2Slave>(PROTOCOL_S2_SLAVE, 0xC000, 0x0011, -1);
    // 0x3200 is the initial 500 ms, 50 in the high byte. Bits 6 and 7 are the ones kept from the
    // old word.
    ExpectInitialValuesOverOtherProtocols<EditProtocolGenisysMaster>(PROTOCOL_GENISYS_MASTER, 0x00C0, 0x3200, -1);
    ExpectInitialValuesOverOtherProtocols<EditProtocolGenisysSlave>(PROTOCOL_GENISYS_SLAVE, 0xFFC3, 0x0000, -1);
    ExpectInitialValuesOverOtherProtocols<EditProtocolHostMaster>(PROTOCOL_HOST_MASTER, 0xFC00, 0x0000, -1);
    ExpectInitialValuesOverOtherProtocols<EditProtocolHostSlave>(PROTOCOL_HOST_SLAVE, 0xFC00, 0x0000, 50);
}

// Nothing is loaded first: each page saves its controls over a record of a different protocol, so
// the save must also write the page's own code.
TEST_F(ProtocolPanels, EditsReachTheRecordOnSave)
{
    // The largest value of every spin control is what its byte stores.
    Hosted<EditProtocolS2Master> s2;
    SpinTo(s2->SpinCtrlStartFlags, 15);
    SpinTo(s2->SpinCtrlEndFlags, 0);
    Tick(s2->CheckBoxBitStuffing, true);
    Choose(s2->ChoiceNrz, 2);
    Choose(s2->ChoiceNoData, 2);
    SpinTo(s2->SpinCtrlPollInterval, 2550);
    NodeRecord node = Patterned(PROTOCOL_S2_SLAVE, PORT_SPI);
    node.SetWord(at::protocolParams, 0x8000);
    NodeRecord expected = node;
    expected.bytes[at::protocol] = PROTOCOL_S2_MASTER;
    // 0x8000 is kept from the record, 0x2000 is no-data item 2, 0x0800 no bit stuffing, 0x0400 NRZ
    // item 2, and 0x0F the 15 start flags with no end flags.
    expected.SetWord(at::protocolParams, 0xAC0F);
    expected.bytes[at::pollTime] = 255;
    s2->SaveToNode(node);
    ExpectSameBytesBut(node, expected, {}, "S2 Master:");

    Hosted<EditProtocolGenisysMaster> genisys;
    SpinTo(genisys->SpinCtrlPollInterval, 2550);
    Tick(genisys->CheckBoxControlsCheckback, true);
    Choose(genisys->ChoiceImplimentation, 1);
    node = Patterned(PROTOCOL_NULL, PORT_SPI);
    node.SetWord(at::protocolParams, 0x0040);
    expected = node;
    expected.bytes[at::protocol] = PROTOCOL_GENISYS_MASTER;
    // 2550 ms gives 0xFF. The low byte is the kept 0x40, 0x10 for implementation item 1 and 0x02
    // for controls checkback.
    expected.SetWord(at::protocolParams, 0xFF52);
    genisys->SaveToNode(node);
    ExpectSameBytesBut(node, expected, {}, "Genisys Master:");

    Hosted<EditProtocolHostSlave> host;
    SpinTo(host->SpinCtrlLoopNumber, 255);
    // Not a multiple of ten: the half rounds up, and 2545 is stored as 255.
    SpinTo(host->SpinCtrlPollRate, 2545);
    Choose(host->ChoiceNoData, 1);
    node = Patterned(PROTOCOL_HOST_MASTER, PORT_SPI);
    node.SetWord(at::protocolParams, 0x0000);
    expected = node;
    expected.bytes[at::protocol] = PROTOCOL_HOST_SLAVE;
    // The loop number fills the low byte, and no-data item 1 is bit 8.
    expected.SetWord(at::protocolParams, 0x01FF);
    expected.bytes[at::pollTime] = 255;
    host->SaveToNode(node);
    ExpectSameBytesBut(node, expected, {}, "Host Slave:");
}

TEST_F(ProtocolPanels, TypedPollTimesAreStoredInWholeTensOfMilliseconds)
{
    // The S2 Master rounds down, the Genisys Master and the Host Slave to
    // the nearest 10 ms.
    struct Case {
        // 205 tells the two roundings apart: the S2 Master stores 20, the other two pages 21. 2549
        // checks that rounding up still ends at 255 and does not overflow the byte.
        int typed;
        uint8_t s2Master, genisysMaster, hostSlave;
    } cases[] = {
        {204, 20, 20, 20}, {205, 20, 21, 21}, {1009, 100, 101, 101}, {2544, 254, 254, 254}, {2549, 254, 255, 255},
    };
    Hosted<EditProtocolS2Master> s2;
    Hosted<EditProtocolGenisysMaster> genisys;
    Hosted<EditProtocolHostSlave> host;
    for (const Case& c : cases) {
        // The three pages save into one record in turn. The S2 Master and the Host Slave both
        // write pollTime, so each result has to be checked before the next save.
        NodeRecord node = Patterned(PROTOCOL_NULL, PORT_SPI);
        SpinTo(s2->SpinCtrlPollInterval, c.typed);
        s2->SaveToNode(node);
        EXPECT_EQ(node.bytes[at::pollTime], c.s2Master) << "S2 Master " << c.typed;
        SpinTo(genisys->SpinCtrlPollInterval, c.typed);
        genisys->SaveToNode(node);
        // The word is stored low byte first, so the interval in its high byte is found at the
        // second offset.
        EXPECT_EQ(node.bytes[at::protocolParams + 1], c.genisysMaster) << "Genisys Master " << c.typed;
        SpinTo(host->SpinCtrlPollRate, c.typed);
        host->SaveToNode(node);
        EXPECT_EQ(node.bytes[at::pollTime], c.hostSlave) << "Host Slave " << c.typed;
    }
}

TEST_F(ProtocolPanels, HostSlaveKeepsPollRateChangesToItself)
{
    Hosted<EditProtocolHostSlave> host;
    std::vector<long> reached;
    // Spin events are command events and travel up through the parents until a handler keeps them.
    // The frame therefore sees those the page lets pass.
    host.frame->Bind(wxEVT_SPINCTRL, [&](wxSpinEvent& event) { reached.push_back(event.GetId()); });
    SpinTo(host->SpinCtrlPollRate, 700);
    SpinTo(host->SpinCtrlLoopNumber, 9);
    // Only the loop number's change goes on up to the frame.
    EXPECT_EQ(reached, std::vector<long>{EditProtocolHostSlave::ID_SPINCTRLLOOPNUMBER});
    // Stopping the event does not undo the change: the control keeps the new rate for the next
    // save.
    EXPECT_EQ(host->SpinCtrlPollRate->GetValue(), 700);
}

using EditorPages = panel_test::PageTest;

TEST_F(EditorPages, GenisysMasterToSlaveKeepsByte2AndBits0_1_6_7)
{
    NodeRecord node = Patterned(PROTOCOL_GENISYS_MASTER, PORT_TCP_SERVER);
    // The slave's list bits 2..5 start out set, so its initial selections must clear them: 0xFF &
    // 0xC3 leaves 0xC3 under the untouched 0xA7.
    node.SetWord(at::protocolParams, 0xA7FF);
    const bool accepted = RunEditor(node, [](EditNodeDialog* dialog) {
        // The protocol list starts with code 1, so an item's index is the code minus one. Choosing
        // it swaps the protocol page at notebook position 0.
        Choose(dialog->ChoiceProtocol, PROTOCOL_GENISYS_SLAVE - 1);
        auto* slave = dynamic_cast<EditProtocolGenisysSlave*>(dialog->Notebook->GetPage(0));
        ASSERT_NE(slave, nullptr);
        // The record still holds the master's code: the slave page opens
        // with its own values.
        EXPECT_EQ(slave->ChoiceNoData->GetSelection(), 0);
        EXPECT_EQ(slave->Choice2->GetSelection(), 0);
        // Accepting the dialog writes the slave page into the record, including the new protocol
        // code.
        Click(dialog->ButtonOK);
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(node.Protocol(), PROTOCOL_GENISYS_SLAVE);
    EXPECT_EQ(node.ProtocolParams(), 0xA7C3);
}

// 0xFFFF keeps bits 14 and 15, and the slave's initial one start and one end flag replace the
// rest, giving 0xC011.
TEST_F(EditorPages, S2MasterToSlaveKeepsPollTime)
{
    NodeRecord node = Patterned(PROTOCOL_S2_MASTER, PORT_SYNC_SERIAL);
    node.SetWord(at::protocolParams, 0xFFFF);
    // A value the master page would have saved as 10.
    node.bytes[at::pollTime] = 7;
    const bool accepted = RunEditor(node, [](EditNodeDialog* dialog) {
        Choose(dialog->ChoiceProtocol, PROTOCOL_S2_SLAVE - 1);
        Click(dialog->ButtonOK);
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(node.Protocol(), PROTOCOL_S2_SLAVE);
    EXPECT_EQ(node.ProtocolParams(), 0xC011);
    // Proves that the master page did not save itself on being replaced, which would have raised
    // the 7 to 10.
    EXPECT_EQ(node.bytes[at::pollTime], 7);
}

TEST_F(EditorPages, HostSlavePollRateReachesTheRecordOnlyWhenTheDialogCloses)
{
    NodeRecord node = Patterned(PROTOCOL_HOST_SLAVE, PORT_SPI);
    node.bytes[at::pollTime] = 30;
    // The record is captured by reference so that it can be inspected while the dialog is still
    // open.
    const bool accepted = RunEditor(node, [&node](EditNodeDialog* dialog) {
        auto* host = dynamic_cast<EditProtocolHostSlave*>(dialog->Notebook->GetPage(0));
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(host->SpinCtrlPollRate->GetValue(), 300);
        SpinTo(host->SpinCtrlPollRate, 1234);
        // The edit is held in the control alone until OK is clicked; 1234 ms is then stored as
        // 123.
        EXPECT_EQ(node.bytes[at::pollTime], 30);
        Click(dialog->ButtonOK);
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(node.bytes[at::pollTime], 123);
}

TEST_F(EditorPages, EveryPageFitsTheEditor)
{
    NodeRecord node = Patterned(PROTOCOL_HOST_MASTER, PORT_TCP_SERVER);
    RunEditor(node, [](EditNodeDialog* dialog) {
        // Stepping from the first code to the last relies on the six protocol codes being
        // consecutive.
        for (int code = PROTOCOL_S2_MASTER; code <= PROTOCOL_HOST_SLAVE; ++code) {
            Choose(dialog->ChoiceProtocol, code - 1);
            // Pending layout work has to finish first, or the sizes below would be those from
            // before the page was put in place.
            frame_test::Settle();
            wxWindow* page = dialog->protocolPanels[code - 1];
            ASSERT_NE(page, nullptr) << code;
            EXPECT_EQ(dialog->Notebook->GetPage(0), page) << code;
            // The toolkit reports a page's position in the notebook's
            // window, not in its client area, so the page's own room is
            // judged by its size.
            const std::string title = dialog->Notebook->GetPageText(0).utf8_string();
            panel_test::ExpectWholeAndUsable(page, title);
            EXPECT_GE(page->GetSize().x, page->GetBestSize().x) << title;
            EXPECT_GE(page->GetSize().y, page->GetBestSize().y) << title;
        }
        // Cancelling ends the dialog; this test judges layout and does not look at the record
        // afterwards.
        Click(dialog->ButtonCancel);
    });
}

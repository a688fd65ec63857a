// The network port pages (TCP and UDP, server and client) and the SPI
// page: their controls, what they load and save byte for byte, the
// address text's state label, and the pages inside the real node editor.
#include "nodeeditor/EditNodeDialog.h"
#include "nodeeditor/ports/EditPortSpi.h"
#include "nodeeditor/ports/EditPortTcpClient.h"
#include "nodeeditor/ports/EditPortTcpServer.h"
#include "nodeeditor/ports/EditPortUdpClient.h"
#include "nodeeditor/ports/EditPortUdpServer.h"

#include "frame_helpers.h"
#include "modal_steps.h"
#include "panel_helpers.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using panel_test::Bytes;
using panel_test::ExpectBuiltAs;
using panel_test::ExpectSameBytesBut;
using panel_test::Hosted;
using panel_test::LoadThenSave;
using panel_test::Patterned;
using panel_test::PortPage;
using panel_test::RunEditor;
namespace at = record_test::at;

namespace {

// Port pages never look at the protocol; this one runs on every port.
const uint8_t kAnyProtocol = PROTOCOL_HOST_SLAVE;

// A record of the given kind whose port word carries low bits and whose
// port fields hold the given values.
NodeRecord NetworkNode(uint8_t kind, uint16_t lowBits, std::vector<uint8_t> ip, uint16_t port, uint8_t seed)
{
    NodeRecord node = Patterned(kAnyProtocol, kind, seed);
    // The kind takes bits 15 to 12 and lowBits the rest, so kind 8 with 0xABC gives 0x8ABC. A
    // lowBits value above 0xFFF would spill into the kind.
    node.SetWord(at::portWord, static_cast<uint16_t>((kind << 12) | lowBits));
    // Copies as many bytes as the vector holds, so callers must pass exactly four; a longer vector
    // would run into the bytes behind the address.
    std::copy(ip.begin(), ip.end(), node.bytes + at::serverIp);
    // Server pages keep their listening port in this same word, which is why one builder serves
    // both servers and clients.
    node.SetWord(at::serverPort, port);
    return node;
}

void ExpectPortSpinAtStart(wxSpinCtrl* spin)
{
    EXPECT_EQ(spin->GetValue(), 4001);
    EXPECT_EQ(spin->GetMin(), 1);
    EXPECT_EQ(spin->GetMax(), 65535);
    // The displayed text is checked beside the numeric value, so that what the user reads and what
    // the control reports agree.
    EXPECT_EQ(spin->GetTextValue(), "4001");
}

// Works for a page class that has these public id constants and control members, so both server
// pages share the one set of expectations.
template <class Panel>
void ExpectServerControls(const char* ownName)
{
    SCOPED_TRACE(ownName);
    Hosted<Panel> panel;
    ExpectBuiltAs(panel, "id",
                  {{"ID_STATICTEXT1", Panel::ID_STATICTEXT1},
                   {"ID_SPINCTRLLISTENPORT", Panel::ID_SPINCTRLLISTENPORT},
                   {"ID_PANEL1", Panel::ID_PANEL1}});
    EXPECT_EQ(panel->StaticText1->GetLabel(), "Port to listen on");
    ExpectPortSpinAtStart(panel->SpinCtrlListenPort);
}

// The two flags hold what differs between the client pages: the TCP page is checked with false and
// true, the UDP page with true and false. The remaining expectations are common to both.
template <class Panel>
void ExpectClientControls(const char* ownName, bool takesIdentifier, bool stateExpands)
{
    SCOPED_TRACE(ownName);
    Hosted<Panel> panel;
    ExpectBuiltAs(panel, takesIdentifier ? "id" : "wxID_ANY",
                  {{"ID_STATICTEXT1", Panel::ID_STATICTEXT1},
                   {"ID_TEXTCTRLSERVERIP", Panel::ID_TEXTCTRLSERVERIP},
                   {"ID_TEXTIPSTATE", Panel::ID_TEXTIPSTATE},
                   {"ID_STATICTEXT2", Panel::ID_STATICTEXT2},
                   {"ID_SPINCTRLSERVERPORT", Panel::ID_SPINCTRLSERVERPORT},
                   {"ID_PANEL1", Panel::ID_PANEL1}});
    EXPECT_EQ(panel->StaticText1->GetLabel(), "Server IP");
    EXPECT_EQ(panel->TextCtrlServerIP->GetValue(), "192.168.1.10");
    // The label starts empty although the address field already holds a valid address. A verdict
    // appears once an address is loaded or typed.
    EXPECT_EQ(panel->TextIPState->GetLabel(), "");
    EXPECT_EQ(panel->StaticText2->GetLabel(), "Server Port");
    ExpectPortSpinAtStart(panel->SpinCtrlServerPort);
    // The address field is at least its design size of 135 x 25.
    const wxSize designSize = panel->TextCtrlServerIP->FromDIP(wxSize(135, 25));
    // FromDIP scales the design size to the display, so the comparison also holds on screens with
    // a higher pixel density.
    EXPECT_GE(panel->TextCtrlServerIP->GetSize().x, designSize.x);
    EXPECT_GE(panel->TextCtrlServerIP->GetSize().y, designSize.y);
    // The empty state label fills its column on the TCP page and keeps its
    // own width on the UDP page; the address field sits in that column.
    const int stateWidth = panel->TextIPState->GetSize().x;
    const int columnWidth = panel->TextCtrlServerIP->GetSize().x;
    if (stateExpands)
        EXPECT_GE(stateWidth, columnWidth);
    else
        EXPECT_LT(stateWidth, columnWidth);
}

}  // namespace

TEST(NetworkPortPanels, ControlsNamesAndInitialValues)
{
    ExpectServerControls<EditPortTcpServer>("EditPortTcpServer");
    ExpectServerControls<EditPortUdpServer>("EditPortUdpServer");
    ExpectClientControls<EditPortTcpClient>("EditPortTcpClient", false, true);
    ExpectClientControls<EditPortUdpClient>("EditPortUdpClient", true, false);

    Hosted<EditPortSpi> spi;
    ExpectBuiltAs(spi, "id", {{"ID_STATICTEXT1", EditPortSpi::ID_STATICTEXT1}, {"ID_PANEL1", EditPortSpi::ID_PANEL1}});
    EXPECT_EQ(spi->StaticText1->GetLabel(), "There are no parameters for this port");
}

namespace {

// Load, then save into the same record: every one of its 83 bytes must
// come back as it was.
template <class Panel>
void ExpectRoundTrips(uint8_t kind, const char* name)
{
    // All bits clear shows up a page that sets bits of its own, all bits set shows up one that
    // clears them, and the mixed patterns catch bits that are moved.
    const uint16_t lowBits[] = {0xABC, 0x000, 0xFFF, 0x5A5};
    // The ports include both ends of the spin control's range, 1 and 65535. Zero is left out
    // because it comes back as 1 and so cannot survive a round trip. The addresses include octets
    // of 0, 255 and values above 127.
    const struct {
        std::vector<uint8_t> ip;
        uint16_t port;
    } fields[] = {
        {{10, 0, 0, 5}, 502},
        {{0, 0, 0, 0}, 1},
        {{255, 255, 255, 255}, 65535},
        {{192, 168, 1, 10}, 4001},
        {{1, 128, 127, 200}, 23},
    };
    int seed = 0x10;
    for (uint16_t bits : lowBits) {
        for (const auto& f : fields) {
            // The seed grows before it is used, so the first record gets 0x2D. The sum passes 255
            // and wraps in the cast, but the step is odd, so the 20 records still get 20 different
            // seeds.
            const NodeRecord stored = NetworkNode(kind, bits, f.ip, f.port, static_cast<uint8_t>(seed += 0x1D));
            SCOPED_TRACE(testing::Message() << name << " port word " << std::hex << stored.PortWord() << std::dec
                                            << " port " << f.port);
            // A new page for each record, so that nothing left from the previous load can make a
            // save look right.
            Hosted<Panel> panel;
            EXPECT_EQ(Bytes(LoadThenSave(panel, stored)), Bytes(stored));
        }
    }
}

}  // namespace

TEST(NetworkPortPanels, LoadThenSaveKeepsEveryByte)
{
    ExpectRoundTrips<EditPortTcpServer>(PORT_TCP_SERVER, "TCP server");
    ExpectRoundTrips<EditPortTcpClient>(PORT_TCP_CLIENT, "TCP client");
    ExpectRoundTrips<EditPortUdpServer>(PORT_UDP_SERVER, "UDP server");
    ExpectRoundTrips<EditPortUdpClient>(PORT_UDP_CLIENT, "UDP client");
    ExpectRoundTrips<EditPortSpi>(PORT_SPI, "SPI");
}

namespace {

// What a page saves into a record of another kind, having loaded it: its
// kind over bits 11..0 as found, and its constructor's values.
template <class Panel>
void ExpectStartValuesOnOtherKinds(uint8_t kind, bool client, bool spi, const char* name)
{
    // The kind is a four-bit field, so 0 to 15 covers each value a record can hold, including ones
    // for which there is no page.
    for (int other = 0; other < 16; ++other) {
        if (other == kind)
            continue;
        SCOPED_TRACE(testing::Message() << name << " loaded from kind " << other);
        const NodeRecord stored = NetworkNode(static_cast<uint8_t>(other), 0xABC, {10, 0, 0, 5}, 502,
                                              static_cast<uint8_t>(0x21 + other));
        Hosted<Panel> panel;
        NodeRecord expected = stored;
        // The expectation starts from the stored record and changes just what the page owns. The
        // kind is replaced and 0xABC survives, so the SPI page turns the word into 0x8ABC.
        expected.SetWord(at::portWord, static_cast<uint16_t>((kind << 12) | 0xABC));
        // The SPI page has no port field, so the stored 502 has to remain; the other pages write
        // their starting port over it.
        if (!spi)
            expected.SetWord(at::serverPort, 4001);
        if (client) {
            const uint8_t start[] = {192, 168, 1, 10};
            std::copy(start, start + 4, expected.bytes + at::serverIp);
        }
        EXPECT_EQ(Bytes(LoadThenSave(panel, stored)), Bytes(expected));
    }
}

}  // namespace

TEST(NetworkPortPanels, ARecordOfAnotherKindGetsTheStartValues)
{
    ExpectStartValuesOnOtherKinds<EditPortTcpServer>(PORT_TCP_SERVER, false, false, "TCP server");
    ExpectStartValuesOnOtherKinds<EditPortTcpClient>(PORT_TCP_CLIENT, true, false, "TCP client");
    ExpectStartValuesOnOtherKinds<EditPortUdpServer>(PORT_UDP_SERVER, false, false, "UDP server");
    ExpectStartValuesOnOtherKinds<EditPortUdpClient>(PORT_UDP_CLIENT, true, false, "UDP client");
    ExpectStartValuesOnOtherKinds<EditPortSpi>(PORT_SPI, false, true, "SPI");
}

TEST(NetworkPortPanels, ClientPagesShowTheirLoadedAddress)
{
    {
        Hosted<EditPortTcpClient> panel;
        NodeRecord node = NetworkNode(PORT_TCP_CLIENT, 0xABC, {10, 0, 0, 5}, 502, 0x33);
        panel->LoadFromNode(node);
        EXPECT_EQ(panel->TextCtrlServerIP->GetValue(), "10.0.0.5");
        // A freshly built page shows no verdict, so this text proves that loading a record
        // triggers the address check.
        EXPECT_EQ(panel->TextIPState->GetLabel(), "IP appears valid");
        EXPECT_EQ(panel->SpinCtrlServerPort->GetValue(), 502);
    }
    {
        // The same text as the start value still gets its verdict.
        Hosted<EditPortUdpClient> panel;
        NodeRecord node = NetworkNode(PORT_UDP_CLIENT, 0xABC, {192, 168, 1, 10}, 4001, 0x33);
        panel->LoadFromNode(node);
        EXPECT_EQ(panel->TextCtrlServerIP->GetValue(), "192.168.1.10");
        EXPECT_EQ(panel->TextIPState->GetLabel(), "IP appears valid");
    }
}

namespace {

template <class Panel>
void ExpectAddressTexts(uint8_t kind, const char* name)
{
    // Valid means four numbers from 0 to 255, each of the first three followed directly by a dot.
    // What follows the fourth number is ignored, so 1.2.3.4.5 stores 1, 2, 3, 4. A blank after a
    // dot is accepted, a blank before one is not.
    const struct {
        const char* text;
        bool valid;
        std::vector<uint8_t> stored;  // empty: serverIp keeps its bytes
    } cases[] = {
        {"10.0.0.5", true, {10, 0, 0, 5}},
        {"192.168.1.300", false, {}},
        {"192.168.1", false, {}},
        {"-1.0.0.0", false, {}},
        {"1 .2.3.4", false, {}},
        {"1.2.3.4.5", true, {1, 2, 3, 4}},
        {"1.2.3.4abc", true, {1, 2, 3, 4}},
        {"1. 2.3.4", true, {1, 2, 3, 4}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << name << " \"" << c.text << "\"");
        Hosted<Panel> panel;
        const NodeRecord stored = NetworkNode(kind, 0xABC, {172, 16, 9, 8}, 502, 0x51);
        // The page works on a copy, so the original stays available as the base of the expected
        // bytes.
        NodeRecord node = stored;
        panel->LoadFromNode(node);
        Type(panel->TextCtrlServerIP, c.text);
        EXPECT_EQ(panel->TextIPState->GetLabel(), c.valid ? "IP appears valid" : "IP appears invalid");
        // The verdict is read whole where it stands.
        const wxRect state = panel->TextIPState->GetRect();
        // The label was empty when the page was built, so the page has to lay itself out again
        // when the text changes; otherwise the verdict would be cut off.
        EXPECT_GE(state.width, panel->TextIPState->GetBestSize().x);
        EXPECT_TRUE(wxRect(panel->Panel1->GetClientSize()).Contains(state));
        // The port is changed in the invalid cases too, which shows that a refused address does
        // not stop the port from being saved.
        SpinTo(panel->SpinCtrlServerPort, 7001);
        panel->SaveToNode(node);

        NodeRecord expected = stored;
        // For an invalid text the vector is empty and nothing is copied, so the expectation keeps
        // the loaded 172.16.9.8.
        std::copy(c.stored.begin(), c.stored.end(), expected.bytes + at::serverIp);
        expected.SetWord(at::serverPort, 7001);
        EXPECT_EQ(Bytes(node), Bytes(expected));
    }
}

}  // namespace

TEST(NetworkPortPanels, AddressTextsTheirVerdictAndWhatIsStored)
{
    ExpectAddressTexts<EditPortTcpClient>(PORT_TCP_CLIENT, "TCP client");
    ExpectAddressTexts<EditPortUdpClient>(PORT_UDP_CLIENT, "UDP client");
}

namespace {

// Typed with real key presses, as the user types.
template <class Panel>
void ExpectTwentyCharactersAtMost(const char* name)
{
    SCOPED_TRACE(name);
    Hosted<Panel> panel;
    wxTextCtrl* text = panel->TextCtrlServerIP;
    // ChangeValue sends no text event, so the field is emptied without a verdict. The one checked
    // at the end therefore comes from the typed keys.
    text->ChangeValue("");
    // Simulated keys go to whichever window has the focus, so the frame is raised, the field
    // clicked and the focus set before typing starts.
    panel.frame->Raise();
    wxUIActionSimulator keys;
    keys.MouseMove(text->GetScreenRect().GetPosition() + wxPoint(10, text->GetSize().y / 2));
    keys.MouseClick();
    frame_test::Settle();
    text->SetFocus();
    frame_test::Settle();
    // The string is 21 characters long; Left(20) below drops the final 1, the character the field
    // must refuse.
    const wxString typed = "123456789012345678901";
    keys.Text(typed.c_str());
    // Key presses arrive with a delay, so this polls up to 200 times with pauses of 10 ms, about
    // two seconds in all, and stops as soon as 20 characters are there.
    for (int wait = 0; wait < 200 && text->GetValue().length() < 20; ++wait) {
        wxMilliSleep(10);
        frame_test::Settle();
    }
    // The loop can end while the 21st key is still on its way. Running the events once more gives
    // it the chance to arrive, so that its refusal is really tested.
    frame_test::Settle();
    EXPECT_EQ(text->GetValue(), typed.Left(20));
    EXPECT_EQ(panel->TextIPState->GetLabel(), "IP appears invalid");
}

}  // namespace

TEST(NetworkPortPanels, TheTwentyFirstTypedCharacterIsRefused)
{
    ExpectTwentyCharactersAtMost<EditPortTcpClient>("TCP client");
    ExpectTwentyCharactersAtMost<EditPortUdpClient>("UDP client");
}

namespace {

// A page loads the stored port through the spin control's range.
template <class Panel, class Spin>
void ExpectPortsHeldToTheRange(uint8_t kind, Spin spinOf, const char* name)
{
    // A stored 0 lies below the control's minimum and is shown as 1. Saving then writes 1, so a
    // plain load and save changes such a record.
    const struct {
        uint16_t stored;
        int shown;
    } cases[] = {{0, 1}, {1, 1}, {65535, 65535}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << name << " stored " << c.stored);
        Hosted<Panel> panel;
        NodeRecord node = NetworkNode(kind, 0xABC, {10, 0, 0, 5}, c.stored, 0x61);
        panel->LoadFromNode(node);
        // The callable picks the control because server and client pages name their spin control
        // differently.
        EXPECT_EQ(spinOf(panel.panel)->GetValue(), c.shown);
        panel->SaveToNode(node);
        EXPECT_EQ(node.Word(at::serverPort), c.shown);
    }
}

// Load one record, save into another of the same kind: only the page's
// own field takes the first record's value; the rest of the second stays.
template <class Panel>
void ExpectOnlyOwnFieldsWritten(uint8_t kind, std::initializer_list<size_t> own, const char* name)
{
    SCOPED_TRACE(name);
    Hosted<Panel> panel;
    NodeRecord source = NetworkNode(kind, 0xABC, {10, 0, 0, 5}, 502, 0x11);
    panel->LoadFromNode(source);
    // Differs from the source in the low bits, the address, the port and the seed. Even the single
    // bytes of address and port differ, 502 being 0x01F6 and 7001 being 0x1B59, so a byte left
    // unwritten is noticed.
    const NodeRecord target = NetworkNode(kind, 0x123, {172, 16, 9, 8}, 7001, 0x77);
    NodeRecord node = target;
    panel->SaveToNode(node);
    ExpectSameBytesBut(node, target, own, name);
    // The comparison above leaves these offsets out, so they are checked here against the first
    // record. For the SPI page the list is empty and the loop does nothing.
    for (size_t offset : own)
        EXPECT_EQ(node.bytes[offset], source.bytes[offset]) << "byte " << offset;
}

}  // namespace

TEST(NetworkPortPanels, StoredPortZeroShowsAndSavesOne)
{
    // Generic lambdas, so that one serves both server pages and the other both client pages.
    auto listen = [](auto* panel) { return panel->SpinCtrlListenPort; };
    auto server = [](auto* panel) { return panel->SpinCtrlServerPort; };
    ExpectPortsHeldToTheRange<EditPortTcpServer>(PORT_TCP_SERVER, listen, "TCP server");
    ExpectPortsHeldToTheRange<EditPortUdpServer>(PORT_UDP_SERVER, listen, "UDP server");
    ExpectPortsHeldToTheRange<EditPortTcpClient>(PORT_TCP_CLIENT, server, "TCP client");
    ExpectPortsHeldToTheRange<EditPortUdpClient>(PORT_UDP_CLIENT, server, "UDP client");
}

TEST(NetworkPortPanels, SavingWritesOnlyThePagesOwnFields)
{
    // Servers leave serverIp and everything after listenPort; clients
    // everything after serverPort.
    const size_t port[] = {at::listenPort, at::listenPort + 1};
    ExpectOnlyOwnFieldsWritten<EditPortTcpServer>(PORT_TCP_SERVER, {port[0], port[1]}, "TCP server");
    ExpectOnlyOwnFieldsWritten<EditPortUdpServer>(PORT_UDP_SERVER, {port[0], port[1]}, "UDP server");
    // Clients own six bytes: four for the address and two for the port.
    const size_t ip = at::serverIp;
    ExpectOnlyOwnFieldsWritten<EditPortTcpClient>(PORT_TCP_CLIENT, {ip, ip + 1, ip + 2, ip + 3, port[0], port[1]},
                                                  "TCP client");
    ExpectOnlyOwnFieldsWritten<EditPortUdpClient>(PORT_UDP_CLIENT, {ip, ip + 1, ip + 2, ip + 3, port[0], port[1]},
                                                  "UDP client");
    // With no offsets of its own, the SPI page must leave the second record exactly as it was.
    ExpectOnlyOwnFieldsWritten<EditPortSpi>(PORT_SPI, {}, "SPI");
}

// The pages inside the real node editor, run modally.
class NetworkPortPages : public panel_test::PageTest {
protected:
    // A node whose slave table saves back as it stands.
    static NodeRecord Node(uint8_t kind)
    {
        NodeRecord node = NetworkNode(kind, 0xABC, {10, 0, 0, 5}, 502, 0x40);
        node.bytes[at::slaveCount] = 0;
        // A poll time the Host Slave page offers, so its page saves back
        // what it loaded and only the port page can change the record.
        node.bytes[at::pollTime] = 50;
        return node;
    }
};

TEST_F(NetworkPortPages, GoingBackToTheStoredKindShowsTheStoredValues)
{
    const NodeRecord stored = Node(PORT_TCP_CLIENT);
    NodeRecord node = stored;
    const bool accepted = RunEditor(node, [](EditNodeDialog* dialog) {
        EditPortTcpClient* client = PortPage<EditPortTcpClient>(dialog);
        ASSERT_NE(client, nullptr);
        EXPECT_EQ(client->TextCtrlServerIP->GetValue(), "10.0.0.5");
        EXPECT_EQ(client->TextIPState->GetLabel(), "IP appears valid");
        EXPECT_EQ(client->SpinCtrlServerPort->GetValue(), 502);
        Type(client->TextCtrlServerIP, "10.9.9.9");
        SpinTo(client->SpinCtrlServerPort, 9000);

        // The choice has no entry for kind 0, so an entry's index is its kind minus one.
        Choose(dialog->ChoicePort, PORT_UDP_SERVER - 1);
        EditPortUdpServer* server = PortPage<EditPortUdpServer>(dialog);
        ASSERT_NE(server, nullptr);
        // The record holds 502 in the port word, but it was stored for a TCP client, so the UDP
        // server page starts from 4001 instead.
        EXPECT_EQ(server->SpinCtrlListenPort->GetValue(), 4001);
        SpinTo(server->SpinCtrlListenPort, 8000);

        Choose(dialog->ChoicePort, PORT_TCP_CLIENT - 1);
        // The page is looked up again after the switch instead of reusing the earlier pointer,
        // which may no longer be the page on show.
        client = PortPage<EditPortTcpClient>(dialog);
        ASSERT_NE(client, nullptr);
        EXPECT_EQ(client->TextCtrlServerIP->GetValue(), "10.0.0.5");
        EXPECT_EQ(client->TextIPState->GetLabel(), "IP appears valid");
        EXPECT_EQ(client->SpinCtrlServerPort->GetValue(), 502);
        Click(dialog->ButtonOK);
    });
    EXPECT_TRUE(accepted);
    // The record matches byte for byte, so neither the 9000 nor the 8000 typed along the way has
    // leaked into it.
    EXPECT_EQ(Bytes(node), Bytes(stored));
}

TEST_F(NetworkPortPages, AnotherKindSwitchedToAClientStartsFromTheStartValues)
{
    // A serial node and a TCP client node, each switched to a client page
    // that does not load its kind.
    const struct {
        uint8_t from;
        uint8_t to;
    } cases[] = {{PORT_ASYNC_SERIAL, PORT_TCP_CLIENT}, {PORT_TCP_CLIENT, PORT_UDP_CLIENT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.from) << " to " << int(c.to));
        const NodeRecord stored = Node(c.from);
        NodeRecord node = stored;
        const bool accepted = RunEditor(node, [&](EditNodeDialog* dialog) {
            Choose(dialog->ChoicePort, c.to - 1);
            // The page's class depends on the case being run, so it is reached through the
            // dialog's index and handled as a plain window.
            wxWindow* page = dialog->portPanels[dialog->portIndex];
            // The search is limited to this page because other port pages use the same control
            // names. The casts below rely on both client pages giving a name to the same type of
            // control.
            const auto text = [page](const char* name) { return wxWindow::FindWindowByName(name, page); };
            EXPECT_EQ(static_cast<wxTextCtrl*>(text("ID_TEXTCTRLSERVERIP"))->GetValue(), "192.168.1.10");
            EXPECT_EQ(static_cast<wxStaticText*>(text("ID_TEXTIPSTATE"))->GetLabel(), "");
            EXPECT_EQ(static_cast<wxSpinCtrl*>(text("ID_SPINCTRLSERVERPORT"))->GetValue(), 4001);
            Click(dialog->ButtonOK);
        });
        EXPECT_TRUE(accepted);
        NodeRecord expected = stored;
        // The new kind replaces the top four bits, while the low bits of the previous kind stay as
        // stored. Beyond this word, just the address and the port are expected to change.
        expected.SetWord(at::portWord, static_cast<uint16_t>((c.to << 12) | 0xABC));
        const uint8_t start[] = {192, 168, 1, 10};
        std::copy(start, start + 4, expected.bytes + at::serverIp);
        expected.SetWord(at::serverPort, 4001);
        EXPECT_EQ(Bytes(node), Bytes(expected));
    }
}

TEST_F(NetworkPortPages, SpiKeepsThePortAreaOfTheKindBefore)
{
    const NodeRecord stored = Node(PORT_TCP_SERVER);
    NodeRecord node = stored;
    const bool accepted = RunEditor(node, [](EditNodeDialog* dialog) {
        Choose(dialog->ChoicePort, PORT_SPI - 1);
        PortPage<EditPortSpi>(dialog);
        Click(dialog->ButtonOK);
    });
    EXPECT_TRUE(accepted);
    // Kind 8 over the untouched 0xABC. The whole word is checked here because the comparison that
    // follows leaves out both of its bytes.
    EXPECT_EQ(node.PortWord(), 0x8ABC);
    ExpectSameBytesBut(node, stored, {at::portWord, at::portWord + 1});
}

TEST_F(NetworkPortPages, EveryPageIsWholeInTheEditor)
{
    NodeRecord node = Node(PORT_TCP_SERVER);
    RunEditor(node, [](EditNodeDialog* dialog) {
        // A single dialog goes through the five kinds in turn, so each page is judged after the
        // switch to it, where a layout not redone would show.
        for (uint8_t kind : {PORT_TCP_SERVER, PORT_TCP_CLIENT, PORT_UDP_SERVER, PORT_UDP_CLIENT, PORT_SPI}) {
            Choose(dialog->ChoicePort, kind - 1);
            frame_test::Settle();
            panel_test::ExpectWholeAndUsable(dialog, std::string("kind ") + std::to_string(kind));
        }
        // The test is about appearance, so the dialog is cancelled and neither its result nor the
        // record is examined.
        Click(dialog->ButtonCancel);
    });
}

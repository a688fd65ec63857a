// Every control a user works is whole where it stands, in every window the
// user opens: at least its best size and inside its parent's client area,
// so no spin control loses a button and no list or text is cut.
#include "app/ConfigFrame.h"
#include "app/FindDevices.h"
#include "nodeeditor/EditNodeDialog.h"
#include "nodeeditor/NodeChoices.h"
#include "nodeeditor/ports/EditPortTcpClient.h"
#include "nodeeditor/ports/EditPortUdpClient.h"

#include "panel_helpers.h"

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <string>

using frame_test::FrameTest;
using frame_test::Settle;
using panel_test::ExpectWholeAndUsable;
using panel_test::Hosted;

namespace {

const char kWidestAddress[] = "255.255.255.255";

// Where the shown text passes from its first character to its second, in
// the field's own pixels.  A field too narrow for its text scrolls it to
// keep the caret in sight, and this moves with the scroll.
int FirstCharacterEnd(wxTextCtrl* field)
{
    const wxSize area = field->GetClientSize();
    for (int x = 0; x < area.x; ++x) {
        long position = -1;
        if (field->HitTest(wxPoint(x, area.y / 2), &position) == wxTE_HT_ON_TEXT && position >= 1)
            return x;
    }
    return -1;
}

// The widest address stands whole in the field: with the caret after its
// last character the field still shows it from its first, so nothing had
// to scroll out of sight; and the field is no narrower than it was drawn.
void ExpectWidestAddressWhole(wxTextCtrl* field, int drawnWidth, const std::string& context)
{
    EXPECT_GE(field->GetSize().x, field->FromDIP(drawnWidth)) << context << " lost its given width";
    field->ChangeValue(kWidestAddress);
    field->SetInsertionPoint(0);
    Settle();
    const int unscrolled = FirstCharacterEnd(field);
    ASSERT_NE(unscrolled, -1) << context << " shows no text";
    field->SetInsertionPointEnd();
    Settle();
    EXPECT_EQ(FirstCharacterEnd(field), unscrolled)
        << context << ", " << field->GetSize().x << " pixels wide, scrolls " << kWidestAddress;
}

}  // namespace

TEST_F(FrameTest, TheMainWindowAndTheDiscoveryDialogAreWhole)
{
    MakeFrame();
    frame->Show();
    Settle();
    ExpectWholeAndUsable(frame, "main window");

    FindDevices dialog(frame, -1, wxDefaultPosition, wxDefaultSize);
    dialog.Show();
    Settle();
    ExpectWholeAndUsable(&dialog, "discovery dialog");
    dialog.Hide();
}

TEST_F(FrameTest, EveryAddressFieldHoldsTheWidestAddress)
{
    MakeFrame();
    frame->Show();
    Settle();
    // The widths they were drawn with; 0 where none was given.
    const struct {
        const char* name;
        int drawnWidth;
    } fields[] = {
        {"ID_DEVICEIPADDRESS", 105},
        {"ID_TEXTCTRL1", 139},
        {"ID_TEXTCTRL2", 0},
        {"ID_TEXTCTRL3", 0},
    };
    for (const auto& field : fields)
        ExpectWidestAddressWhole(frame_test::Find<wxTextCtrl>(frame, field.name), field.drawnWidth, field.name);

    FindDevices dialog(frame, -1, wxDefaultPosition, wxDefaultSize);
    dialog.Show();
    Settle();
    ExpectWidestAddressWhole(dialog.TextCtrlSubnet, 0, "discovery subnet");
    dialog.Hide();

    Hosted<EditPortTcpClient> tcp;
    ExpectWidestAddressWhole(tcp->TextCtrlServerIP, 135, "TCP client server address");
    Hosted<EditPortUdpClient> udp;
    ExpectWidestAddressWhole(udp->TextCtrlServerIP, 135, "UDP client server address");
}

TEST(NodeEditorFit, EveryPageIsWhole)
{
    NodeRecord node = panel_test::Patterned(PROTOCOL_HOST_MASTER, PORT_SPI);
    node.bytes[NodeRecord::kSlaveCount] = 10;
    EditNodeDialog dialog(nullptr, -1, wxDefaultPosition, wxDefaultSize);
    bool walked = false;
    WhenModal<EditNodeDialog>([&](EditNodeDialog* editor) {
        for (int protocol = 0; protocol < kProtocolChoiceCount; ++protocol) {
            Choose(editor->ChoiceProtocol, protocol);
            Settle();
            ExpectWholeAndUsable(editor, ProtocolChoiceText(protocol).ToStdString() + " page:");
        }
        for (int port = 0; port < kPortChoiceCount; ++port) {
            Choose(editor->ChoicePort, port);
            Settle();
            ExpectWholeAndUsable(editor, PortChoiceText(port).ToStdString() + " page:");
        }
        editor->Notebook->SetSelection(2);
        Settle();
        ExpectWholeAndUsable(editor, "Slaves page:");
        walked = true;
        Click(editor->ButtonCancel);
    });
    dialog.Run(nullptr, node, 0);
    EXPECT_TRUE(walked);
}

// Every control a user works is whole where it stands, in every window the
// user opens: at least its best size and inside its parent's client area,
// so no spin control loses a button and no list or text is cut.
#include "app/ConfigFrame.h"
#include "app/FindDevices.h"
#include "nodeeditor/EditNodeDialog.h"
#include "nodeeditor/NodeChoiceRules.h"

#include "panel_helpers.h"

#include <gtest/gtest.h>
#include <wx/notebook.h>

using frame_test::FrameTest;
using frame_test::Settle;
using panel_test::ExpectWholeAndUsable;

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

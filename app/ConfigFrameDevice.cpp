// Device commands: Get ID, Read, Write, Set clock and Reboot.
#include "app/ConfigFrameDevice.h"

#include "app/ConfigBoxes.h"
#include "app/ConfigFrame.h"
#include "config/ConfigData.h"
#include "config/NumberScan.h"

#include <wx/intl.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

// Runs the commands that talk to the device and reports their outcome in the window. Each command
// first takes a DeviceCommandClaim, then reads the address fields, calls configData with them and
// shows the result in the status bar, with an error box on failure. Write does more beforehand: it
// copies the controls into the image and asks about lock-out risks. Set clock and Reboot share one
// runner, since only the protocol call and the texts differ. The claim's destructor ends the run
// and carries out a close request that arrived during it.
unsigned short DevicePortFromText(const wxString& text)
{
    const long port = LeadingNumber(text);
    // The range is tested while the number is still a long. A direct cast of 65559 would give
    // 65559 - 65536 = 23, a valid but different port.
    return port < 0 || port > 65535 ? 0 : static_cast<unsigned short>(port);
}

namespace {

// The part both questions share: what the user risks, and the question.
wxString LockOutWarning()
{
    // The piece ends in a space because the next one is joined straight onto it.
    return _("If you write this configuration you may no longer be able to reconfigure the device. ") +
           FactoryResetQuestionEnd();
}

// Every command takes the address afresh from the two device fields, the
// port first, then the host.
struct DeviceAddress {
    unsigned short port;
    wxString host;
};

DeviceAddress ReadDeviceAddress(const ConfigFrame& frame)
{
    DeviceAddress address;
    address.port = DevicePortFromText(frame.DevicePort->GetValue());
    address.host = frame.DeviceIpAddress->GetValue();
    return address;
}

}  // namespace

// claimed_ is set from the flag before the body raises it, so the outer claim gets true and one
// made during its run gets false.
DeviceCommandClaim::DeviceCommandClaim(ConfigFrame& frame)
    : frame_(frame),
      claimed_(!frame.deviceBusy)
{
    if (claimed_)
        frame_.deviceBusy = true;
}

// A refused claim must leave the flag alone, as it still belongs to the command further down the
// stack.
DeviceCommandClaim::~DeviceCommandClaim()
{
    if (!claimed_)
        return;
    frame_.deviceBusy = false;
    // Destroy only queues a top-level window for deletion, so the handler can still return through
    // the frame's code.
    if (frame_.closeAfterDeviceCommand)
        frame_.Destroy();
}

// Only looks: a false answer reserves nothing for the caller.
bool DeviceCommandClaim::IsHeld(const ConfigFrame& frame)
{
    return frame.deviceBusy;
}

wxString NoControlNodeQuestion()
{
    return _("There is no Control protocol on TCP server port 23.\n\n") + LockOutWarning();
}

wxString WriteProtectQuestion()
{
    return _("This configuration is set to write protect.\n\n") + LockOutWarning();
}

void ConfigFrame::RequestDeviceId(wxCommandEvent&)
{
    // Declared first and so destroyed last: the busy cursor and the error box are gone before a
    // postponed close is carried out.
    DeviceCommandClaim claim(*this);
    if (!claim.Claimed())
        return;
    wxBusyCursor busyCursor;
    SetStatusText(_("Requesting ID..."), 0);
    const DeviceAddress device = ReadDeviceAddress(*this);
    wxString identity;
    if (configData->GetId(device.host, device.port, identity)) {
        DeviceIdText->SetValue(identity);
        SetStatusText(_("ID retreived"), 0);
    } else {
        // Flag 1 empties the ID text only; the settings still show the image.
        ClearDisplay(1);
        SetStatusText(_("Get ID failed"), 0);
        ShowErrorBox(_("Failed to retrieve ID from device."));
    }
}

void ConfigFrame::ReadDevice(wxCommandEvent&)
{
    DeviceCommandClaim claim(*this);
    if (!claim.Claimed())
        return;
    wxBusyCursor busyCursor;
    SetStatusText(_("Requesting configuration..."), 0);
    const DeviceAddress device = ReadDeviceAddress(*this);
    wxString reason;
    if (configData->ReadFromDevice(device.host, device.port, reason)) {
        // This also takes a new snapshot of the controls, so settings typed before the read no
        // longer count as edits.
        RefreshDisplay();
        SetStatusText(_("Configuration retreived"), 0);
    } else {
        // Flag 2 empties the settings and the node table but keeps the device ID.
        ClearDisplay(2);
        SetStatusText(_("Configuration read failed"), 0);
        ShowErrorBox(_("Failed to retrieve config from device.\r\n\r\n") + reason);
    }
}

void ConfigFrame::WriteDevice(wxCommandEvent&)
{
    DeviceCommandClaim claim(*this);
    if (!claim.Claimed())
        return;

    // Ctrl+Shift turns the write into the hidden switch of the MAC field.
    if (isKeyDown(WXK_CONTROL) && isKeyDown(WXK_SHIFT)) {
        // With the mode on, ApplyIpSettings passes on the field's text; with it off, an all-zero
        // address.
        macEditing = !macEditing;
        TextCtrl6->Enable(macEditing);
        return;
    }

    // Must come before the questions, which look at the image: a write protect box ticked just now
    // is seen only after this copy. A refused IP text has already been reported, so the command
    // just ends.
    if (!CopySettingsIntoImage())
        return;
    // Both questions can come up in one write. A No to either ends the command before anything is
    // sent, but the copied settings stay in the image.
    if (!configData->HasControlAccessNode() && !AskYesNo(NoControlNodeQuestion()))
        return;
    if (configData->IsWriteProtected() && !AskYesNo(WriteProtectQuestion()))
        return;

    // Starts only after the questions, so the user answers them with the normal cursor.
    wxBusyCursor busyCursor;
    SetStatusText(_("Sending configuration..."), 0);
    const DeviceAddress device = ReadDeviceAddress(*this);
    wxString reason;
    if (configData->WriteToDevice(device.host, device.port, reason)) {
        SetStatusText(_("Configuration sent and acknowledged"), 0);
    } else {
        SetStatusText(_("Configuration write failed"), 0);
        ShowErrorBox(_("Failed to send configuration to device or get acknowledge from device.\r\n\r\n") + reason);
    }
}

namespace {

// Set clock and Reboot: one command the device acknowledges, with no
// status text while it runs.
void RunAcknowledgedCommand(ConfigFrame& frame, bool (ConfigProtocol::*command)(const wxString&, unsigned short),
                            const wxString& acknowledged, const wxString& failed, const wxString& failureBox)
{
    DeviceCommandClaim claim(frame);
    if (!claim.Claimed())
        return;
    wxBusyCursor busyCursor;
    const DeviceAddress device = ReadDeviceAddress(frame);
    // SetTime and Reboot have the same signature, so a member pointer called on configData serves
    // both.
    if ((frame.configData->*command)(device.host, device.port)) {
        frame.SetStatusText(acknowledged, 0);
    } else {
        frame.SetStatusText(failed, 0);
        ShowErrorBox(failureBox);
    }
}

}  // namespace

void ConfigFrame::SetDeviceClock(wxCommandEvent&)
{
    RunAcknowledgedCommand(*this, &ConfigProtocol::SetTime, _("Set time command sent and acknowledged"),
                           _("Failed to send time set command"),
                           _("Failed to send time set command to device or get acknowledge from device."));
}

void ConfigFrame::RebootDevice(wxCommandEvent&)
{
    RunAcknowledgedCommand(*this, &ConfigProtocol::Reboot, _("Reboot command sent and acknowledged"),
                           _("Failed to send reboot command"),
                           _("Failed to send reboot to device or get acknowledge from device."));
}

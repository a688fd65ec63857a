// Device discovery entry: the "&Find..." command.
#include "app/ConfigFrame.h"
#include "app/ConfigFrameDevice.h"

#include "app/FindDevices.h"

void ConfigFrame::ShowFindDevices(wxCommandEvent&)
{
    if (DeviceCommandClaim::IsHeld(*this))
        return;
    // A fresh dialog each time, so the log and the subnet text start anew.
    FindDevices dialog(this, -1, wxDefaultPosition, wxDefaultSize);
    dialog.ShowModal();
}

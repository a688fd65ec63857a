// Device commands.  (Not built yet: the commands do nothing.)
#include "app/ConfigFrame.h"

void ConfigFrame::RequestDeviceId(wxCommandEvent&) {}
void ConfigFrame::ReadDevice(wxCommandEvent&) {}
void ConfigFrame::WriteDevice(wxCommandEvent&) {}
void ConfigFrame::SetDeviceClock(wxCommandEvent&) {}
void ConfigFrame::RebootDevice(wxCommandEvent&) {}

// Device discovery entry.  (Not built yet: the command does nothing.)
#include "app/ConfigFrame.h"

void ConfigFrame::ShowFindDevices(wxCommandEvent&) {}

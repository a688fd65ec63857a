// Settings display and transfer.  (Not built yet: nothing is shown.)
#include "app/ConfigFrame.h"

#include <wx/spinctrl.h>

void ConfigFrame::RefreshDisplay() {}
void ConfigFrame::ClearDisplay(uint8_t) {}
void ConfigFrame::UpdateLogLevelText(wxSpinEvent&) {}
void ConfigFrame::UpdateTitle() {}
void ConfigFrame::StoreGeneralSettings() {}
bool ConfigFrame::ApplyIpSettings() { return false; }

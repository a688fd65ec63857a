// About box and manual.  (Not built yet: the commands do nothing.)
#include "app/ConfigFrame.h"

void ConfigFrame::ShowAbout(wxCommandEvent&) {}
void ConfigFrame::OpenManual(wxCommandEvent&) {}

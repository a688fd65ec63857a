#include "app/ConfigApp.h"

#include "app/ConfigFrame.h"

bool ConfigApp::OnInit()
{
    ConfigFrame* frame = new ConfigFrame(nullptr, wxID_ANY);
    frame->Show();
    SetTopWindow(frame);
    return true;
}

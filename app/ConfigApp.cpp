#include "app/ConfigApp.h"

#include "app/ConfigFrame.h"

#include <wx/cmdline.h>
#include <wx/image.h>
#include <wx/intl.h>

bool ConfigApp::OnInit()
{
    wxInitAllImageHandlers();

    ConfigFrame* frame = new ConfigFrame(nullptr, wxID_ANY);
    frame->Show();
    SetTopWindow(frame);

    // The toolkit's own options are not offered: the one parameter is the
    // whole command line.  The parser reports a bad command line itself,
    // and start-up goes on with what it did accept.
    static const wxCmdLineEntryDesc description[] = {
        {wxCMD_LINE_PARAM, nullptr, nullptr, wxTRANSLATE("File to open"), wxCMD_LINE_VAL_STRING,
         wxCMD_LINE_PARAM_OPTIONAL},
        {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0},
    };
    wxCmdLineParser parser(argc, argv);
    parser.SetDesc(description);
    parser.Parse(true);
    for (size_t i = 0; i < parser.GetParamCount(); ++i)
        frame->LoadFile(parser.GetParam(i));
    return true;
}

#include "app/ConfigApp.h"

#include "app/ConfigFrame.h"

#include <wx/cmdline.h>
#include <wx/image.h>
#include <wx/intl.h>

namespace {

// The first argument after the program name that is no option.
wxString FirstPathArgument(int argc, const wxArrayString& arguments)
{
#ifdef __WINDOWS__
    const wxString optionStarts = "-/";
#else
    const wxString optionStarts = "-";
#endif
    for (int i = 1; i < argc && i < static_cast<int>(arguments.size()); ++i) {
        const wxString& argument = arguments[i];
        if (!argument.empty() && optionStarts.Find(argument[0]) == wxNOT_FOUND)
            return argument;
    }
    return wxString();
}

}  // namespace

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
    const bool parsed = parser.Parse(true) == 0;
    for (size_t i = 0; i < parser.GetParamCount(); ++i)
        frame->LoadFile(parser.GetParam(i));
    // The parser stops at the first option it does not know, so a path
    // after it was never collected; it is still the file the user named.
    if (!parsed && parser.GetParamCount() == 0) {
        const wxString path = FirstPathArgument(argc, argv.GetArguments());
        if (!path.empty())
            frame->LoadFile(path);
    }
    return true;
}

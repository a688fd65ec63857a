// A GTK module that the command-line tests load into the program they
// start (GTK_MODULES), so they can see what its main window shows without
// any hook in the program itself.
//
// Every modal dialog the program opens (message boxes included) is counted
// and answered at once instead of being shown.  Shortly after start-up has
// ended, the module writes the frame's title, its status text, the boxes
// counted and the values of the text controls named in VHC_PROBE_FIELDS
// (comma-separated window names) to the file named by VHC_PROBE_OUT, then
// closes the frame the way logging off does, so the program ends normally.
// The report also holds the moment (steady clock, nanoseconds) the main
// loop first ran, for the start-up benchmark.
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/tokenzr.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class BoxCounter : public wxModalDialogHook {
public:
    int shown = 0;
    wxString messages;

protected:
    int Enter(wxDialog* dialog) override
    {
        ++shown;
        if (wxMessageDialog* box = dynamic_cast<wxMessageDialog*>(dialog))
            messages += box->GetMessage() + " | ";
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

BoxCounter* boxes = nullptr;
// Lives as long as the program, like boxes; held here so a leak check at
// exit does not take it for lost memory.
wxTimer* reportTimer = nullptr;
long long mainLoopReadyNs = 0;

void WriteReport(const char* path, wxFrame* frame)
{
    const std::string temporary = std::string(path) + ".part";
    FILE* out = std::fopen(temporary.c_str(), "w");
    if (out == nullptr)
        return;
    wxStatusBar* bar = frame->GetStatusBar();
    const wxString status = bar != nullptr ? bar->GetStatusText(0) : wxString("<no status bar>");
    std::fprintf(out, "ready_ns=%lld\ntitle=%s\nstatus=%s\nboxes=%d\nbox messages=%s\n", mainLoopReadyNs,
                 static_cast<const char*>(frame->GetTitle().utf8_str()),
                 static_cast<const char*>(status.utf8_str()), boxes->shown,
                 static_cast<const char*>(boxes->messages.utf8_str()));
    const char* fields = std::getenv("VHC_PROBE_FIELDS");
    wxStringTokenizer names(fields != nullptr ? fields : "", ",");
    while (names.HasMoreTokens()) {
        const wxString name = names.GetNextToken();
        wxTextCtrl* text = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName(name, frame));
        const wxString value = text != nullptr ? text->GetValue() : wxString("<missing>");
        std::fprintf(out, "%s=%s\n", static_cast<const char*>(name.utf8_str()),
                     static_cast<const char*>(value.utf8_str()));
    }
    std::fclose(out);
    std::rename(temporary.c_str(), path);
}

// Runs in the main loop, some time after start-up, so anything start-up
// left for the idle time (a log box, say) has had its turn.
class ReportTimer : public wxTimer {
public:
    void Notify() override
    {
        const char* path = std::getenv("VHC_PROBE_OUT");
        wxFrame* frame = dynamic_cast<wxFrame*>(wxTheApp->GetTopWindow());
        if (path == nullptr || frame == nullptr)
            return;
        WriteReport(path, frame);
        frame->Close(true);
    }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) void gtk_module_init(int*, char***)
{
    boxes = new BoxCounter();
    boxes->Register();
    // Queued now, handled once the main loop runs, that is after OnInit.
    wxTheApp->CallAfter([] {
        mainLoopReadyNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count();
        reportTimer = new ReportTimer();
        reportTimer->StartOnce(500);
    });
}

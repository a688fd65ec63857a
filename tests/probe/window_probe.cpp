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
//
// With VHC_PROBE_TOUR set, the module first walks through the windows a
// user opens: Node > Add opens the node editor, where every protocol and
// then every port is chosen in turn (each page is built and shown), the
// editor is cancelled, and Device > Find opens the discovery dialog, which
// is cancelled too; the report then says how many pages were shown.
#include "support/UserEvents.h"

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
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

    bool letWindowsOpen = false;

protected:
    int Enter(wxDialog* dialog) override
    {
        // On a tour the node editor and the discovery dialog open for real.
        if (letWindowsOpen && dynamic_cast<wxMessageDialog*>(dialog) == nullptr)
            return wxID_NONE;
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
wxTimer* tourTimer = nullptr;
long long mainLoopReadyNs = 0;
int pagesShown = -1;  // no tour

void WriteReport(const char* path, wxFrame* frame)
{
    const std::string temporary = std::string(path) + ".part";
    FILE* out = std::fopen(temporary.c_str(), "w");
    if (out == nullptr)
        return;
    wxStatusBar* bar = frame->GetStatusBar();
    const wxString status = bar != nullptr ? bar->GetStatusText(0) : wxString("<no status bar>");
    std::fprintf(out, "ready_ns=%lld\ntitle=%s\nstatus=%s\nboxes=%d\nbox messages=%s\npages shown=%d\n",
                 mainLoopReadyNs, static_cast<const char*>(frame->GetTitle().utf8_str()),
                 static_cast<const char*>(status.utf8_str()), boxes->shown,
                 static_cast<const char*>(boxes->messages.utf8_str()), pagesShown);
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

// The modal dialog with this title, once it is shown.
wxDialog* ShownDialog(const wxString& title)
{
    for (wxWindowList::compatibility_iterator node = wxTopLevelWindows.GetFirst(); node; node = node->GetNext()) {
        wxDialog* dialog = dynamic_cast<wxDialog*>(node->GetData());
        if (dialog != nullptr && dialog->IsModal() && dialog->IsShownOnScreen() && dialog->GetTitle() == title)
            return dialog;
    }
    return nullptr;
}

void SendMenuCommand(wxFrame* frame, const wxString& menu, const wxString& item)
{
    const int id = frame->GetMenuBar()->FindMenuItem(menu, item);
    QueueMenuItem(frame, id);
}

void PressButton(wxWindow* dialog, const char* name)
{
    if (wxButton* button = dynamic_cast<wxButton*>(wxWindow::FindWindowByName(name, dialog)))
        Click(button);
}

// A choice counts when it brought its page: the editor then shows the
// protocol page, the port page and the slave table.
void CountPages(wxWindow* editor)
{
    wxBookCtrlBase* notebook = dynamic_cast<wxBookCtrlBase*>(wxWindow::FindWindowByName("ID_NOTEBOOK", editor));
    if (notebook != nullptr && notebook->GetPageCount() == 3)
        ++pagesShown;
}

// One step a tick, so every page is laid out and painted before the next
// one replaces it.
class TourTimer : public wxTimer {
public:
    void Notify() override
    {
        wxFrame* frame = dynamic_cast<wxFrame*>(wxTheApp->GetTopWindow());
        if (frame == nullptr)
            return;
        switch (stage) {
        case kOpenEditor:
            SendMenuCommand(frame, "Node", "Add");
            stage = kEditor;
            return;
        case kEditor:
            if (wxDialog* editor = ShownDialog("Edit Node")) {
                wxChoice* protocols = dynamic_cast<wxChoice*>(wxWindow::FindWindowByName("ID_CHOICEPROTOCOL", editor));
                wxChoice* ports = dynamic_cast<wxChoice*>(wxWindow::FindWindowByName("ID_CHOICEPORT", editor));
                const int protocolCount = protocols != nullptr ? static_cast<int>(protocols->GetCount()) : 0;
                const int portCount = ports != nullptr ? static_cast<int>(ports->GetCount()) : 0;
                if (step < protocolCount) {
                    Choose(protocols, step++);
                    CountPages(editor);
                } else if (step < protocolCount + portCount) {
                    Choose(ports, step++ - protocolCount);
                    CountPages(editor);
                } else {
                    PressButton(editor, "ID_BUTTONCANCEL");
                    stage = kOpenFind;
                }
            }
            return;
        case kOpenFind:
            if (ShownDialog("Edit Node") == nullptr) {
                SendMenuCommand(frame, "Device", "Find...");
                stage = kFind;
            }
            return;
        case kFind:
            if (wxDialog* find = ShownDialog("Find/List Varnholt Dorv Devices")) {
                PressButton(find, "ID_BUTTONCANCEL");
                stage = kDone;
            }
            return;
        case kDone:
            if (ShownDialog("Find/List Varnholt Dorv Devices") == nullptr) {
                Stop();
                reportTimer = new ReportTimer();
                reportTimer->StartOnce(200);
            }
            return;
        }
    }

private:
    enum Stage { kOpenEditor, kEditor, kOpenFind, kFind, kDone } stage = kOpenEditor;
    int step = 0;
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
        if (std::getenv("VHC_PROBE_TOUR") != nullptr) {
            boxes->letWindowsOpen = true;
            pagesShown = 0;
            tourTimer = new TourTimer();
            tourTimer->Start(100);
        } else {
            reportTimer = new ReportTimer();
            reportTimer->StartOnce(500);
        }
    });
}

// The about box and the manual: the box's lines, and every way the manual
// can fail to open, down to starting the desktop's own command for it.
#include "app/ConfigFrame.h"
#include "app/ConfigFrameHelp.h"
#include "frame_helpers.h"
#include "support/ModalBoxes.h"
#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/mimetype.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class HelpCommands : public frame_test::FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        scratch.reset(new ScratchDirectory("vhc-help-commands"));
        ASSERT_TRUE(scratch->IsOk());
        dir = scratch->Path();
        previousDirectory = wxGetCwd();
        MakeFrame()->Show();
    }
    void TearDown() override
    {
        FrameTest::TearDown();
        wxSetWorkingDirectory(previousDirectory);
        scratch.reset();
    }

    wxString Status() const { return frame->GetStatusBar()->GetStatusText(0); }

    std::unique_ptr<ScratchDirectory> scratch;
    std::string dir;
    wxString previousDirectory;
    NoUnexpectedBoxes noUnexpectedBoxes;
};

void MakeFile(const std::string& path, const std::string& text = "%PDF-1.4\n")
{
    std::ofstream(path) << text;
}

// Points the desktop's file-type lookup at the test's own directories: the
// user's applications under dataHome, and no system-wide applications, so
// no real viewer can ever be chosen.  The MIME globs still come from the
// shared MIME database, which knows ".pdf".
void UseDesktopEntriesOf(const std::string& dataHome, const std::string& noSystemDirs)
{
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    setenv("XDG_DATA_DIRS", noSystemDirs.c_str(), 1);
    wxTheMimeTypesManager->ClearData();
    wxTheMimeTypesManager->Initialize();
}

}  // namespace

TEST_F(HelpCommands, AboutBoxNamesProductVersionBuildAndToolkit)
{
    SeenBox seen;
    wxCommandEvent event;
    wxTEST_DIALOG(frame->ShowAbout(event), ExpectBox("", wxOK | wxICON_INFORMATION, wxID_OK,
                                                     "About Varnholt Dorv Config...")
                                               .AnyMessage()
                                               .Recording(&seen));
    ASSERT_EQ(1, seen.shown);
    const std::regex lines(
        "Varnholt Dorv Configuration Utility\n"
        "Version 1\\.02\\.05\n"
        "Compiled at [0-9]{2}:[0-9]{2}:[0-9]{2} on [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4}\n" +
        std::regex_replace(BuildInfo(BUILDINFO_LONG).ToStdString(), std::regex("[.+]"), "\\$&") + "\n");
    EXPECT_TRUE(std::regex_match(seen.message.ToStdString(), lines)) << seen.message;
}

TEST_F(HelpCommands, ManualIsOpenedWithTheDesktopCommandOrTheReasonIsShown)
{
    enum Setup { NOTHING, ELSEWHERE, DIRECTORY, NO_FILE_TYPE, NO_APPLICATION, HARMLESS_COMMAND };
    const struct {
        const char* name;
        Setup setup;
        const char* box;  // nullptr: opened
    } cases[] = {
        {"no manual", NOTHING, "Can not find \"Varnholt_Dorv_Manual.pdf\""},
        {"manual only outside the working directory", ELSEWHERE, "Can not find \"Varnholt_Dorv_Manual.pdf\""},
        {"a directory of that name", DIRECTORY, "Can not find \"Varnholt_Dorv_Manual.pdf\""},
        {"no file type for .pdf", NO_FILE_TYPE,
         "There doesn't appear to be an application available to open .pdf documents"},
        {"no application for .pdf", NO_APPLICATION,
         "There was an error trying to open \"Varnholt_Dorv_Manual.pdf\"\nPlease do it manually"},
        {"an application that runs a harmless command", HARMLESS_COMMAND, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const std::string work = dir + "/work";
        // The toolkit lowercases the command it reads from a desktop entry,
        // so the command names its marker relative to the working directory.
        const std::string marker = work + "/viewer-ran";
        ASSERT_EQ(0, mkdir(work.c_str(), 0700));
        ASSERT_EQ(0, mkdir((dir + "/elsewhere").c_str(), 0700));
        ASSERT_EQ(0, mkdir((dir + "/data").c_str(), 0700));
        ASSERT_EQ(0, mkdir((dir + "/data/applications").c_str(), 0700));
        ASSERT_TRUE(wxSetWorkingDirectory(work));

        MakeFile(dir + "/elsewhere/Varnholt_Dorv_Manual.pdf");
        if (c.setup == DIRECTORY)
            ASSERT_EQ(0, mkdir((work + "/Varnholt_Dorv_Manual.pdf").c_str(), 0700));
        else if (c.setup != NOTHING && c.setup != ELSEWHERE)
            MakeFile(work + "/Varnholt_Dorv_Manual.pdf");
        if (c.setup == HARMLESS_COMMAND)
            MakeFile(dir + "/data/applications/vhc-test-viewer.desktop",
                     "[Desktop Entry]\nType=Application\nName=Test viewer\n"
                     "Exec=touch viewer-ran %f\nMimeType=application/pdf;\n");
        UseDesktopEntriesOf(dir + "/data", dir + "/no-system-data");
        if (c.setup == NO_FILE_TYPE)
            wxTheMimeTypesManager->ClearData();  // knows no file type at all

        frame->SetStatusText("before", 0);
        wxCommandEvent event;
        if (c.box != nullptr) {
            SeenBox seen;
            wxTEST_DIALOG(frame->OpenManual(event), ExpectError(c.box).Recording(&seen));
            EXPECT_FALSE(seen.busyCursor) << "the busy cursor goes before the box";
            EXPECT_EQ("before", Status());
        } else {
            frame->OpenManual(event);
            EXPECT_EQ("Opened \"Varnholt_Dorv_Manual.pdf\" in default application", Status());
            // Started, not waited for: the command shows up a little later.
            bool ran = false;
            for (int i = 0; i < 200 && !ran; ++i) {
                wxMilliSleep(25);
                ran = wxFileName::FileExists(marker);
            }
            EXPECT_TRUE(ran) << "the desktop's command for .pdf ran";
        }
        EXPECT_FALSE(wxIsBusy());
    }
}

// File commands of the main window: the save question, Open, Save, Save as,
// Close, Defaults, the window's close request and the command-line file.
#include "app/ConfigFrame.h"
#include "frame_helpers.h"
#include "config/ConfigData.h"
#include "config/ConfigFile.h"
#include "config/TextForms.h"
#include "support/ModalBoxes.h"
#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/spinctrl.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The bare title means no file is associated. With a file the tests expect " - " and the file's
// name after it, as in kTitle + " - site.vhc".
const char* const kTitle = "Tolvane Varnholt Dorv Configuration Utility";
// Filter 0 is the *.vhc entry and filter 1 is all files; SelectorAnswer::filter uses the same
// numbering.
const char* const kWildcard = "Varnholt files (*.vhc)|*.vhc|All files|*.*";

// A file that cannot be opened gives an empty vector, because the stream yields its end at once.
// Two missing files therefore compare equal, so the tests that compare "before" with "after" first
// create the file.
std::vector<uint8_t> ReadBytes(const wxString& path)
{
    std::ifstream in(path.utf8_string(), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Returns a copy, so a snapshot taken before a command does not follow later changes to the
// frame's image.
std::vector<uint8_t> ImageBytes(const ConfigImage& image)
{
    return std::vector<uint8_t>(image.Bytes(), image.Bytes() + ConfigImage::kSize);
}

// The image a file holds, or an empty vector when it does not read.
std::vector<uint8_t> FileImage(const wxString& path)
{
    ConfigData reader;
    wxString reason;
    // The reason is dropped and failure becomes an empty vector. Callers assert that the result is
    // not empty before they index into it.
    if (!reader.ReadFromFile(path, reason))
        return {};
    return ImageBytes(reader.image);
}

// One record for each call of the frame's chooseFile hook. The filter index is left out because
// the hook hands it back as a result.
struct SelectorCall {
    wxString caption;
    wxString directory;
    wxString extension;
    wxString wildcard;
    int flags;
};

// What the user leaves in a selector: the path and the filter chosen.
struct SelectorAnswer {
    // Not explicit on purpose of use: push_back(site) with a plain wxString converts to an answer
    // with filter 0, the configuration files.
    SelectorAnswer(const wxString& path, int filter = 0) : path(path), filter(filter) {}
    wxString path;
    int filter;
};

// Both selectors offer the configuration files first and all files second.
void ExpectSelector(const SelectorCall& call, const char* caption, const char* extension, int flags)
{
    // The directory is not compared here, since it depends on what was opened before; tests that
    // care about it check call.directory themselves.
    EXPECT_EQ(caption, call.caption);
    EXPECT_EQ(wxString(kWildcard), call.wildcard);
    EXPECT_EQ(extension, call.extension);
    EXPECT_EQ(flags, call.flags);
}

// Fixture that swaps the frame's file selector for a scripted one. A test queues answers in
// selectorAnswers, runs a command on the frame, then looks at selectorCalls, the status bar, the
// title, the image and the files in the scratch directory. Table tests call TearDown and SetUp at
// the start of each case, so both must work repeatedly on the same fixture object.
class FileCommands : public frame_test::FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        scratch.reset(new ScratchDirectory("vhc-file-commands"));
        ASSERT_TRUE(scratch->IsOk());
        dir = scratch->Path();
        // The fixture object outlives a table case, so calls and unused answers left by the
        // previous case must be emptied here or they would leak into the next one.
        selectorCalls.clear();
        selectorAnswers.clear();
        // A test may leave a callback here that refers to local variables of a finished loop pass,
        // so it must go before another selector can run.
        onSelector = nullptr;
        MakeFrame()->Show();
        frame->chooseFile = [this](const wxString& caption, const wxString& directory, const wxString& extension,
                                   const wxString& wildcard, int flags, int& filterIndex) {
            selectorCalls.push_back({caption, directory, extension, wildcard, flags});
            // Runs before any answer is given, so a callback sees the disk as it is at the moment
            // the selector would appear.
            if (onSelector)
                onSelector();
            // With no answer queued the selector counts as cancelled: the path is empty and
            // filterIndex is left alone. Tests that want a cancel simply queue nothing.
            if (selectorAnswers.empty())
                return wxString();
            // Copied rather than held by reference, because pop_front destroys the element it came
            // from.
            const SelectorAnswer answer = selectorAnswers.front();
            selectorAnswers.pop_front();
            filterIndex = answer.filter;
            return answer.path;
        };
    }
    void TearDown() override
    {
        // Reverse of SetUp: the base class cleans up first and the scratch directory goes last.
        FrameTest::TearDown();
        scratch.reset();
    }

    // The name may hold a subdirectory, as in "sub/site.vhc", but nothing here creates it.
    wxString Path(const char* name) const { return wxString::FromUTF8(dir) + "/" + name; }

    // A configuration unlike the defaults in every part the commands touch.
    wxString WriteSiteFile(const char* name, const char* mac = "0:0:0:0:0:0")
    {
        // Built in a separate ConfigData, so writing the file changes neither the frame's image
        // nor its controls.
        ConfigData data;
        data.SetWriteProtect(1);
        data.SetDataAge(100);
        data.SetLogLevel(4);
        data.SetLogAge(9);
        // A second node and the carried bytes lie outside what Defaults resets, so the file has
        // content there that Defaults must leave alone.
        data.image.nodeCount = 2;
        data.image.nodes[1].bytes[NodeRecord::kProtocol] = PROTOCOL_NULL;
        data.image.nodes[1].SetKind(PORT_SPI);
        for (int i = 0; i < 8; ++i)
            data.image.carried[i] = static_cast<uint8_t>(0xA0 + i);
        // EXPECT is used because the function returns a value, and the ASSERT macros can only
        // leave a void function. The zero MAC that is used by default equals what a save outside
        // MAC-editing mode stores.
        EXPECT_TRUE(data.SetEthernetFromText("10.0.0.7", "255.0.0.0", "10.0.0.1", mac, "7000"));
        const wxString path = Path(name);
        EXPECT_TRUE(data.WriteToFile(path));
        return path;
    }

    wxString Status() const { return frame->GetStatusBar()->GetStatusText(0); }

    // Held by pointer so that SetUp can replace it with a fresh directory for each table case.
    std::unique_ptr<ScratchDirectory> scratch;
    // UTF-8 form of the scratch path, used directly for mkdir and shell commands; Path() turns it
    // into a wxString.
    std::string dir;
    std::vector<SelectorCall> selectorCalls;
    // Used up from the front, one answer for each selector shown.
    std::deque<SelectorAnswer> selectorAnswers;
    std::function<void()> onSelector;
    // As a member it lives from before SetUp until after TearDown. Commands run without
    // wxTEST_DIALOG rely on it to turn a surprise message box into a failure.
    NoUnexpectedBoxes noUnexpectedBoxes;
};

}  // namespace

// The save question belongs to Open, Close and the window's close request
// alike, and only a configuration with a file to save to is offered for
// saving: one whose image was changed, or whose settings were typed into
// the window since it showed them.
TEST_F(FileCommands, SaveQuestionIsAskedOnlyForAnAssociatedFileWithChanges)
{
    enum Command { OPEN, CLOSE_FILE, QUIT, FORCED_CLOSE };
    const struct {
        const char* name;
        Command command;
        // True loads site.vhc into the window first; false leaves the file on disk but unknown to
        // the frame.
        bool associated;
        // Sets the image's changed flag by hand, apart from any typing, so the two grounds for
        // asking can be tested separately.
        bool modified;
        bool edited;  // the data age typed into the window
        int answer;   // 0: no question expected
    } cases[] = {
        {"Open, Yes", OPEN, true, true, true, wxID_YES},
        {"Open, No", OPEN, true, true, true, wxID_NO},
        {"Open, edited only, Yes", OPEN, true, false, true, wxID_YES},
        {"Open, edited only, No", OPEN, true, false, true, wxID_NO},
        {"Open, unchanged", OPEN, true, false, false, 0},
        {"Open, no file", OPEN, false, true, true, 0},
        {"Close, Yes", CLOSE_FILE, true, true, true, wxID_YES},
        {"Close, No", CLOSE_FILE, true, true, true, wxID_NO},
        {"Close, edited only, Yes", CLOSE_FILE, true, false, true, wxID_YES},
        {"Close, edited only, No", CLOSE_FILE, true, false, true, wxID_NO},
        {"Close, unchanged", CLOSE_FILE, true, false, false, 0},
        {"Close, no file", CLOSE_FILE, false, true, true, 0},
        {"Quit, Yes", QUIT, true, true, true, wxID_YES},
        {"Quit, No", QUIT, true, true, true, wxID_NO},
        {"Quit, edited only, Yes", QUIT, true, false, true, wxID_YES},
        {"Quit, edited only, No", QUIT, true, false, true, wxID_NO},
        {"Quit, unchanged", QUIT, true, false, false, 0},
        {"Quit, no file", QUIT, false, true, true, 0},
        {"Quit, no file, edited only", QUIT, false, false, true, 0},
        {"close that cannot be refused", FORCED_CLOSE, true, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the fixture state from the previous case, or the one gtest set up for the first
        // case; SetUp then gives this case its own frame and directory. The last case is torn down
        // by gtest.
        TearDown();
        SetUp();
        const wxString site = WriteSiteFile("site.vhc");
        const std::vector<uint8_t> before = ReadBytes(site);
        if (c.associated)
            frame->LoadFile(site);
        // Must follow LoadFile, which would overwrite the control. The value 77 differs from both
        // the file's 100 and the default 60, so it is an edit with or without a file.
        if (c.edited)
            SpinTo(frame->SpinCtrlDataAge, 77);
        if (c.modified)
            frame->configData->modified = true;  // as any edit of the image leaves it
        ASSERT_EQ(c.associated, frame->configData->hasFile);
        // Also shows that typing alone leaves the image's flag false: in the "edited only" cases
        // the spin control already holds 77 here.
        ASSERT_EQ(c.modified, frame->configData->modified);

        // Open must save before its selector shows: look at the file then.
        std::vector<uint8_t> atSelector;
        onSelector = [&] { atSelector = ReadBytes(site); };
        wxCommandEvent event;
        // Wrapped in a lambda so that the same command can run inside wxTEST_DIALOG or on its own.
        auto run = [&] {
            switch (c.command) {
            case OPEN: frame->OpenFile(event); break;
            case CLOSE_FILE: frame->CloseFile(event); break;
            case QUIT: frame->QuitApplication(event); break;
            // The true argument forces the close, which the window cannot veto, so no question is
            // expected even with changes pending.
            case FORCED_CLOSE: frame->Close(true); break;
            }
        };
        if (c.answer != 0) {
            const wxString question = "Do you want to save changes to \"" + site + "\"?";
            // Fails if the question does not appear, if its text differs, or if another box
            // follows it.
            wxTEST_DIALOG(run(), ExpectQuestion(question, c.answer));
        } else {
            run();
        }

        const bool saved = c.answer == wxID_YES;
        if (saved) {
            const std::vector<uint8_t> image = FileImage(site);
            // Stops the test before image[1] is read from an empty vector.
            ASSERT_FALSE(image.empty());
            // The data age is the second byte of the image; the later tests read it at the same
            // index.
            EXPECT_EQ(77, image[1]) << "the data age typed in the window was saved";
        } else {
            // Covers the cases without an associated file too: site.vhc lies on disk there and
            // must not be written.
            EXPECT_EQ(before, ReadBytes(site)) << "the file was not touched";
        }
        if (c.command == OPEN) {
            // No answer is queued, so Open reaches its selector once and is cancelled there,
            // whether the user said Yes or No.
            ASSERT_EQ(1u, selectorCalls.size());
            // After Yes the selector must already see the saved bytes. The cancelled Open writes
            // nothing afterwards, so reading the file now gives the content to compare with.
            EXPECT_EQ(saved ? ReadBytes(site) : before, atSelector);
            // Cancelled: the file that was open stays open.
            EXPECT_EQ(c.associated, frame->configData->hasFile);
        }
        if (c.command == QUIT || c.command == FORCED_CLOSE) {
            // Whatever the answer, once the changes are saved or given up.
            EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame));
            // A destroyed top-level window is only deleted during idle processing, so one idle
            // round is run by hand.
            wxTheApp->ProcessIdle();
            // The window is gone, and TearDown must not use the old pointer.
            frame = nullptr;
        }
    }
}

// Each kind of settings control counts as an edit when the user changed
// it since the window showed the file, and the close then asks: Yes keeps
// the new value in the file, No leaves the file as it was.  What the window
// showed is the measure, not what a save would store, so an untouched
// window whose MAC a save would clear asks nothing; nor does an edit typed
// back, nor one that a save has already kept.
TEST_F(FileCommands, SettingsTypedIntoTheWindowAreOfferedForSavingAtTheClose)
{
    using Edit = std::function<void(ConfigFrame&)>;
    using Saved = std::function<wxString(const ConfigData&)>;
    // These readers turn each setting into text, so one table column can hold the expected value
    // of any kind of control.
    const Saved writeProtect = [](const ConfigData& d) { return d.IsWriteProtected() ? "on" : "off"; };
    const Saved dataAge = [](const ConfigData& d) { return wxString::Format("%d", d.GetDataAge()); };
    const Saved logLevel = [](const ConfigData& d) { return wxString::Format("%d", d.GetLogLevel()); };
    const Saved logAge = [](const ConfigData& d) { return wxString::Format("%d", d.GetLogAge()); };
    auto ethernet = [](int which) {
        // The index is captured by value because the outer call has returned by the time the
        // reader runs.
        return [which](const ConfigData& d) {
            wxString texts[5];  // IP address, mask, gateway, MAC, boot-loader port
            d.GetEthernetText(texts[0], texts[1], texts[2], texts[3], texts[4]);
            return texts[which];
        };
    };
    // Write with Ctrl and Shift held: the hidden switch of MAC-editing mode.
    const Edit switchMacEditing = [](ConfigFrame& f) {
        // Reports every key as held, so the menu command takes its hidden path. The second
        // assignment reports none held, so that a later menu command runs as usual.
        f.isKeyDown = [](int) { return true; };
        ChooseMenuItem(&f, ConfigFrame::ID_MENUITEMWRITE);
        f.isKeyDown = [](int) { return false; };
    };
    // The starting values are those of WriteSiteFile: Write Protect on, data age 100, log level 4,
    // log age 9 and IP address 10.0.0.7. Each expected new value differs from its start, so a save
    // that kept the old one would show.
    const struct {
        const char* name;
        Edit edit;
        Saved saved;           // reads the setting back from the saved file
        const char* newValue;  // nullptr: no question expected
    } cases[] = {
        {"Write Protect", [](ConfigFrame& f) { Tick(f.CheckBox1, false); }, writeProtect, "off"},
        {"data age", [](ConfigFrame& f) { SpinTo(f.SpinCtrlDataAge, 200); }, dataAge, "200"},
        {"log level", [](ConfigFrame& f) { SpinTo(f.SpinCtrlSdLogLevel, 1); }, logLevel, "1"},
        {"log age", [](ConfigFrame& f) { SpinTo(f.SpinCtrlLogAge, 0); }, logAge, "0"},
        {"IP address", [](ConfigFrame& f) { Type(f.TextCtrl1, "10.0.0.99"); }, ethernet(0), "10.0.0.99"},
        {"subnet mask", [](ConfigFrame& f) { Type(f.TextCtrl2, "255.255.0.0"); }, ethernet(1), "255.255.0.0"},
        {"gateway", [](ConfigFrame& f) { Type(f.TextCtrl3, "10.0.0.254"); }, ethernet(2), "10.0.0.254"},
        {"boot-loader port", [](ConfigFrame& f) { Type(f.TextCtrl4, "7100"); }, ethernet(4), "7100"},
        {"MAC in MAC-editing mode",
         [&](ConfigFrame& f) {
             // Comes before the typing, and the mode is still on at the close, so a Yes stores the
             // MAC.
             switchMacEditing(f);
             Type(f.TextCtrl6, "0A:0B:0C:0D:0E:0F");
         },
         ethernet(3), "0A:0B:0C:0D:0E:0F"},
        // Typed while the mode was on; a save outside it takes no MAC.
        {"MAC after MAC-editing mode ended",
         [&](ConfigFrame& f) {
             switchMacEditing(f);
             Type(f.TextCtrl6, "0A:0B:0C:0D:0E:0F");
             switchMacEditing(f);
         },
         ethernet(3), nullptr},
        {"untouched", [](ConfigFrame&) {}, ethernet(3), nullptr},
        {"untouched in MAC-editing mode", switchMacEditing, ethernet(3), nullptr},
        {"Write Protect ticked back",
         [](ConfigFrame& f) {
             Tick(f.CheckBox1, false);
             Tick(f.CheckBox1, true);
         },
         writeProtect, nullptr},
        {"data age spun back",
         [](ConfigFrame& f) {
             // 100 becomes 200 and then 100 again, which equals what the window showed after
             // loading, so nothing counts as changed.
             SpinTo(f.SpinCtrlDataAge, 200);
             SpinTo(f.SpinCtrlDataAge, 100);
         },
         dataAge, nullptr},
        {"IP address typed back",
         [](ConfigFrame& f) {
             Type(f.TextCtrl1, "10.0.0.99");
             Type(f.TextCtrl1, "10.0.0.7");
         },
         ethernet(0), nullptr},
        {"IP address saved before the close",
         [](ConfigFrame& f) {
             Type(f.TextCtrl1, "10.0.0.99");
             ChooseMenuItem(&f, ConfigFrame::ID_MENUITEMSAVE);
         },
         ethernet(0), nullptr},
    };
    for (const auto& c : cases) {
        for (const int answer : {wxID_YES, wxID_NO}) {
            if (c.newValue == nullptr && answer == wxID_NO)
                continue;  // nothing is asked, so there is nothing to answer
            SCOPED_TRACE(testing::Message() << c.name << (c.newValue == nullptr ? ""
                                                          : answer == wxID_YES ? ", Yes" : ", No"));
            TearDown();
            SetUp();
            // A MAC other than zero matters here: a save outside MAC-editing mode would store
            // zeros. Comparing the window with the result of a save would thus find a difference
            // in the untouched case and ask.
            const wxString site = WriteSiteFile("site.vhc", "1:2:3:4:5:6");
            frame->LoadFile(site);
            ASSERT_FALSE(frame->configData->modified);
            c.edit(*frame);
            // Read after the edit, because one edit saves the file itself. The check below is then
            // only about what the close does.
            const std::vector<uint8_t> before = ReadBytes(site);

            wxCommandEvent event;
            if (c.newValue != nullptr) {
                const wxString question = "Do you want to save changes to \"" + site + "\"?";
                wxTEST_DIALOG(frame->QuitApplication(event), ExpectQuestion(question, answer));
            } else {
                frame->QuitApplication(event);
            }
            EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame)) << "the window closes";
            wxTheApp->ProcessIdle();
            frame = nullptr;

            if (c.newValue != nullptr && answer == wxID_YES) {
                // The window has been deleted by now, so the value is read from disk through a new
                // ConfigData.
                ConfigData file;
                wxString reason;
                ASSERT_TRUE(file.ReadFromFile(site, reason)) << reason;
                EXPECT_EQ(wxString(c.newValue), c.saved(file));
            } else {
                // Reached after No and in the cases where nothing was asked.
                EXPECT_EQ(before, ReadBytes(site)) << "the file was not touched";
            }
        }
    }
}

// Yes means the user wants the changes kept: when the save does not
// happen, Open does not replace them and the window does not close.
TEST_F(FileCommands, ChangesStayWhenTheSaveTheUserAskedForFails)
{
    enum Command { OPEN, CLOSE_FILE, QUIT };
    enum Failure { IP_REFUSED, SAVE_AS_CANCELLED };
    const struct {
        const char* name;
        Command command;
        Failure failure;
    } cases[] = {
        {"Open, IP texts refused", OPEN, IP_REFUSED},
        {"Open, file gone and Save as cancelled", OPEN, SAVE_AS_CANCELLED},
        {"Quit, IP texts refused", QUIT, IP_REFUSED},
        {"Quit, file gone and Save as cancelled", QUIT, SAVE_AS_CANCELLED},
        {"Close, IP texts refused", CLOSE_FILE, IP_REFUSED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The file gets a subdirectory of its own, so a case can remove it and make the save fail
        // while the scratch directory stays.
        ASSERT_EQ(0, mkdir((dir + "/sub").c_str(), 0700));
        const wxString site = WriteSiteFile("sub/site.vhc");
        frame->LoadFile(site);
        // Ensures the question is asked even in the cases that change nothing in the window.
        frame->configData->modified = true;
        const std::vector<uint8_t> image = ImageBytes(frame->configData->image);
        // Three numbers instead of four, so the save refuses the address.
        if (c.failure == IP_REFUSED)
            frame->TextCtrl1->SetValue("1.2.3");
        else
            ASSERT_EQ(0, std::system(("rm -rf '" + dir + "/sub'").c_str()));

        wxCommandEvent event;
        const wxString question = "Do you want to save changes to \"" + site + "\"?";
        auto run = [&] {
            switch (c.command) {
            case OPEN: frame->OpenFile(event); break;
            case CLOSE_FILE: frame->CloseFile(event); break;
            case QUIT: frame->QuitApplication(event); break;
            }
        };
        if (c.failure == IP_REFUSED) {
            // The boxes are expected in this order: first the question, answered Yes, then the
            // error from the save it started.
            wxTEST_DIALOG(run(), ExpectQuestion(question, wxID_YES),
                          ExpectError("The Ethernet configuration looks invalid"));
            EXPECT_TRUE(selectorCalls.empty()) << "no Open selector after the failed save";
        } else {
            // No error box is expected: a file that can no longer be created leads to Save as,
            // which is cancelled because no answer is queued.
            wxTEST_DIALOG(run(), ExpectQuestion(question, wxID_YES));
            // For Open, a second entry would mean that its own selector came up after the failed
            // save.
            ASSERT_EQ(1u, selectorCalls.size()) << "only the Save as selector";
            EXPECT_EQ("Choose a file to save as", selectorCalls[0].caption);
        }
        EXPECT_TRUE(frame->configData->modified);
        // A refused save may already have copied the general settings, but the window still shows
        // them as loaded, so the image has to stay equal.
        EXPECT_EQ(image, ImageBytes(frame->configData->image));
        EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame)) << "the window stays";
        // Open and Quit keep the association with the file; Close gives it up even though the save
        // failed, while the changes stay in the image.
        EXPECT_EQ(c.command != CLOSE_FILE, frame->configData->hasFile);
    }
}

TEST_F(FileCommands, OpenShowsTheChosenFile)
{
    const wxString site = WriteSiteFile("site.vhc");
    selectorAnswers.push_back(site);
    wxString startDirectory;
    // Taken before the command, because opening a file changes the remembered directory.
    frame->configData->GetDirectory(startDirectory);
    wxCommandEvent event;
    frame->OpenFile(event);

    ASSERT_EQ(1u, selectorCalls.size());
    ExpectSelector(selectorCalls[0], "Choose a file to open", "", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    EXPECT_EQ(startDirectory, selectorCalls[0].directory);

    EXPECT_EQ("Configuration read from file", Status());
    EXPECT_EQ(wxString(kTitle) + " - site.vhc", frame->GetTitle());
    EXPECT_EQ(100, frame->SpinCtrlDataAge->GetValue());
    EXPECT_EQ("10.0.0.7", frame->TextCtrl1->GetValue());
    EXPECT_TRUE(frame->CheckBox1->GetValue());

    // The next selector starts in the directory of the file just opened.
    frame->OpenFile(event);
    // The answer queue is empty by now, so this second Open is cancelled, but its arguments are
    // still recorded.
    ASSERT_EQ(2u, selectorCalls.size());
    EXPECT_EQ(wxString::FromUTF8(dir), selectorCalls[1].directory);
}

TEST_F(FileCommands, FailedOpenReportsTheReasonAndKeepsWhatWasShown)
{
    const wxString site = WriteSiteFile("site.vhc");
    // Loading a good file first gives the window values unlike the defaults, so a reset by the
    // failed Open would be noticed.
    frame->LoadFile(site);
    const std::vector<uint8_t> image = ImageBytes(frame->configData->image);
    {
        // The inner block closes the stream, so the text is on disk before Open reads it.
        std::ofstream damaged(Path("damaged.vhc").utf8_string(), std::ios::binary);
        damaged << "Not a configuration file";
    }
    selectorAnswers.push_back(Path("damaged.vhc"));
    wxCommandEvent event;
    wxTEST_DIALOG(frame->OpenFile(event),
                  ExpectError("Failed to read the configuration from the file.\r\n\r\nFile header mismatch"));

    EXPECT_EQ("Failed to read configuration from file", Status());
    EXPECT_EQ(image, ImageBytes(frame->configData->image));
    EXPECT_EQ(100, frame->SpinCtrlDataAge->GetValue());
    EXPECT_EQ(wxString(kTitle) + " - site.vhc", frame->GetTitle());
}

TEST_F(FileCommands, SaveWithoutFileGoesToSaveAsAndCancelWritesNothing)
{
    wxCommandEvent event;
    frame->SaveFile(event);

    ASSERT_EQ(1u, selectorCalls.size());
    // Unlike Open, Save as passes "vhc" as the extension.
    ExpectSelector(selectorCalls[0], "Choose a file to save as", "vhc", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    EXPECT_FALSE(frame->configData->hasFile);
    EXPECT_EQ(wxString(kTitle), frame->GetTitle());
    // Cancelled before anything was copied: the image is as it was.
    EXPECT_FALSE(frame->configData->modified);
    EXPECT_FALSE(wxFileName::FileExists(Path("site.vhc")));
}

TEST_F(FileCommands, SaveAsWritesTheWindowIntoTheChosenFile)
{
    frame->SpinCtrlDataAge->SetValue(123);
    frame->TextCtrl1->SetValue("10.1.2.3");
    selectorAnswers.push_back(Path("new.vhc"));
    wxCommandEvent event;
    frame->SaveFileAs(event);

    EXPECT_EQ("Configuration saved to file", Status());
    EXPECT_EQ(wxString(kTitle) + " - new.vhc", frame->GetTitle());
    // Read back through ConfigData, so the file must also be valid, not merely present.
    const std::vector<uint8_t> image = FileImage(Path("new.vhc"));
    ASSERT_FALSE(image.empty());
    EXPECT_EQ(123, image[1]);
    const uint8_t ip[4] = {10, 1, 2, 3};
    // The IP address occupies image bytes 511 to 514 in the order it is written: 10, 1, 2, 3.
    EXPECT_EQ(0, std::memcmp(ip, image.data() + 511, 4));
    EXPECT_FALSE(frame->configData->modified);
}

// The toolkit's selector may hand back a name as typed; with the
// configuration files' filter chosen, Save as adds the extension, and
// asks before it replaces a file of the name it then writes.
TEST_F(FileCommands, SaveAsAddsTheExtensionToANameTypedWithoutOne)
{
    // With filter 0, "newfile" becomes "newfile.vhc"; with filter 1 it stays as typed. "a.b"
    // already has an extension and is kept, although it is not vhc.
    const struct {
        const char* typed;
        int filter;
        const char* existing;  // a file there before, or nullptr
        int answer;            // the replace question's answer; 0: none asked
        const char* written;   // nullptr: nothing written
    } cases[] = {
        {"newfile", 0, nullptr, 0, "newfile.vhc"},
        {"newfile", 1, nullptr, 0, "newfile"},
        {"a.b", 0, nullptr, 0, "a.b"},
        {"newfile", 0, "newfile.vhc", wxID_NO, nullptr},
        {"newfile", 0, "newfile.vhc", wxID_YES, "newfile.vhc"},
        // The selector asked about this one; the file written is another.
        {"newfile", 0, "newfile", 0, "newfile.vhc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << ", filter " << c.filter << ", answer "
                                        << (c.answer == wxID_YES ? "Yes" : c.answer == wxID_NO ? "No" : "none"));
        TearDown();
        SetUp();
        std::vector<uint8_t> existingBytes;
        if (c.existing != nullptr)
            existingBytes = ReadBytes(WriteSiteFile(c.existing));
        // The site file holds 100, so a 123 found later proves that the window's content was
        // written.
        frame->SpinCtrlDataAge->SetValue(123);
        selectorAnswers.push_back(SelectorAnswer(Path(c.typed), c.filter));
        wxCommandEvent event;
        if (c.answer != 0) {
            // The question names the file with the extension added, not the name the user typed.
            const wxString question =
                "The file \"" + Path(c.existing) + "\" already exists.\nDo you want to replace it?";
            wxTEST_DIALOG(frame->SaveFileAs(event), ExpectQuestion(question, c.answer));
        } else {
            frame->SaveFileAs(event);
        }

        if (c.written == nullptr) {
            EXPECT_EQ(existingBytes, ReadBytes(Path(c.existing))) << "the file was replaced";
            EXPECT_FALSE(frame->configData->hasFile);
            EXPECT_EQ(wxString(kTitle), frame->GetTitle());
            EXPECT_FALSE(frame->configData->modified) << "nothing was copied from the window";
            // Nothing was written, and the checks below need c.written.
            continue;
        }
        EXPECT_EQ("Configuration saved to file", Status());
        EXPECT_EQ(wxString(kTitle) + " - " + c.written, frame->GetTitle());
        const std::vector<uint8_t> image = FileImage(Path(c.written));
        ASSERT_FALSE(image.empty());
        EXPECT_EQ(123, image[1]);
        // Applies to the last row only: "newfile" was there before, "newfile.vhc" is written, and
        // the older file must keep its bytes.
        if (c.existing != nullptr && std::strcmp(c.existing, c.written) != 0) {
            EXPECT_EQ(existingBytes, ReadBytes(Path(c.existing)));
        }
        // Applies to the first row only: with nothing there before, just "newfile.vhc" may appear.
        if (c.existing == nullptr && std::strcmp(c.typed, c.written) != 0) {
            EXPECT_FALSE(wxFileName::Exists(Path(c.typed))) << "a file without the extension was written";
        }
    }
}

TEST_F(FileCommands, SaveWithRefusedIpTextsWritesNothingButKeepsTheGeneralSettings)
{
    for (const bool associated : {true, false}) {
        SCOPED_TRACE(associated ? "Save to the open file" : "Save as");
        TearDown();
        SetUp();
        const wxString site = WriteSiteFile("site.vhc");
        if (associated)
            frame->LoadFile(site);
        else
            selectorAnswers.push_back(Path("other.vhc"));
        const std::vector<uint8_t> before = ReadBytes(site);
        // A copy of the block, kept to show that the refused texts never reach the image.
        const EthernetBlock ethernet = frame->configData->image.ethernet;
        frame->SpinCtrlDataAge->SetValue(99);
        // 300 is above 255, so the address is refused although it has four parts.
        frame->TextCtrl1->SetValue("300.1.1.1");
        // A successful save sets the title anew, so this marker shows whether the command got that
        // far.
        frame->SetTitle("title before the save");

        wxCommandEvent event;
        if (associated) {
            wxTEST_DIALOG(frame->SaveFile(event), ExpectError("The Ethernet configuration looks invalid"));
        } else {
            wxTEST_DIALOG(frame->SaveFileAs(event), ExpectError("The Ethernet configuration looks invalid"));
        }

        EXPECT_EQ(before, ReadBytes(site));
        EXPECT_FALSE(wxFileName::FileExists(Path("other.vhc")));
        EXPECT_EQ("title before the save", frame->GetTitle());
        // The general settings reach the image before the IP texts are checked, so 99 is kept in
        // memory although no file was written.
        EXPECT_EQ(99, frame->configData->image.dataAge);
        // Because the copied settings are not on disk yet, the configuration still counts as
        // changed.
        EXPECT_TRUE(frame->configData->modified);
        EXPECT_EQ(0, std::memcmp(&ethernet, &frame->configData->image.ethernet, sizeof ethernet));
    }
}

TEST_F(FileCommands, SaveToAFileThatCanNoLongerBeCreatedOpensSaveAs)
{
    ASSERT_EQ(0, mkdir((dir + "/sub").c_str(), 0700));
    const wxString site = WriteSiteFile("sub/site.vhc");
    frame->LoadFile(site);
    frame->SpinCtrlDataAge->SetValue(42);
    // With its directory gone the file cannot even be created anew, which is what sends Save to
    // Save as.
    ASSERT_EQ(0, std::system(("rm -rf '" + dir + "/sub'").c_str()));

    selectorAnswers.push_back(Path("rescued.vhc"));
    wxCommandEvent event;
    frame->SaveFile(event);  // no box comes before the selector

    ASSERT_EQ(1u, selectorCalls.size());
    EXPECT_EQ("Choose a file to save as", selectorCalls[0].caption);
    EXPECT_EQ("Configuration saved to file", Status());
    EXPECT_EQ(wxString(kTitle) + " - rescued.vhc", frame->GetTitle());
    const std::vector<uint8_t> image = FileImage(Path("rescued.vhc"));
    ASSERT_FALSE(image.empty());
    // The value typed before the failed attempt ends up in the file chosen afterwards.
    EXPECT_EQ(42, image[1]);
}

TEST_F(FileCommands, SaveAsToAPlaceThatCannotBeWrittenReportsIt)
{
    // The directory is never created, so the write fails after the selector has given its answer.
    selectorAnswers.push_back(Path("missing-dir/site.vhc"));
    wxCommandEvent event;
    wxTEST_DIALOG(frame->SaveFileAs(event), ExpectError("Failed to save configuration to the file."));

    EXPECT_EQ("Failed to save the configuration to file", Status());
    // A path that could not be written is not taken over as the open file.
    EXPECT_FALSE(frame->configData->hasFile);
    EXPECT_EQ(wxString(kTitle), frame->GetTitle());
}

TEST_F(FileCommands, CloseThenSaveGoesToSaveAs)
{
    const wxString site = WriteSiteFile("site.vhc");
    frame->LoadFile(site);
    const std::vector<uint8_t> before = ReadBytes(site);
    wxCommandEvent event;
    // Nothing was changed since loading, so no question is expected here.
    frame->CloseFile(event);
    EXPECT_EQ(wxString(kTitle), frame->GetTitle());
    EXPECT_EQ(100, frame->SpinCtrlDataAge->GetValue()) << "the display stays";

    // With no answer queued, Save as is cancelled, and the closed file must keep its bytes.
    frame->SaveFile(event);
    ASSERT_EQ(1u, selectorCalls.size());
    EXPECT_EQ("Choose a file to save as", selectorCalls[0].caption);
    EXPECT_EQ(wxString::FromUTF8(dir), selectorCalls[0].directory) << "the last directory is kept";
    EXPECT_EQ(before, ReadBytes(site));
}

TEST_F(FileCommands, DefaultsKeepTheFileAndTheNextSaveWritesThem)
{
    const wxString site = WriteSiteFile("site.vhc");
    frame->LoadFile(site);
    wxCommandEvent event;
    frame->LoadDefaults(event);

    EXPECT_EQ("Configuration set to defaults", Status());
    EXPECT_EQ(wxString(kTitle) + " - site.vhc", frame->GetTitle());
    // The loaded file showed 100, so 60 proves that the controls were refreshed along with the
    // image.
    EXPECT_EQ(60, frame->SpinCtrlDataAge->GetValue());
    EXPECT_EQ("192.168.1.1", frame->TextCtrl1->GetValue());
    EXPECT_TRUE(frame->configData->modified);

    frame->SaveFile(event);
    // The file is still associated, so Save writes to it without a selector.
    EXPECT_TRUE(selectorCalls.empty());
    EXPECT_EQ("Configuration saved to file", Status());
    // The defaults reset the general settings, the first node and the
    // Ethernet block; the other slots and the carried bytes stay as the
    // file had them, and outside MAC editing the MAC is stored as zeros.
    ConfigData expected;
    wxString reason;
    ASSERT_TRUE(expected.ReadFromFile(site, reason));
    expected.SetDefaults();
    expected.SetDefaultEthernet();
    ASSERT_TRUE(EthernetBlockFromTexts(expected.image.ethernet, "192.168.1.1", "255.255.255.0", "192.168.1.254",
                                       "0:0:0:0:0:0", "6003"));
    EXPECT_EQ(ImageBytes(expected.image), FileImage(site));
}

TEST_F(FileCommands, CommandLineFileIsShownOrReportedInTheStatusBarOnly)
{
    const struct {
        const char* name;
        bool good;
    } cases[] = {{"site.vhc", true}, {"damaged.vhc", false}, {"missing.vhc", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        std::vector<uint8_t> bytes = ReadBytes(WriteSiteFile("site.vhc"));
        // XOR with 0xFF flips every bit, so the byte differs from the original whatever it held.
        bytes[100] ^= 0xFF;  // fails the first part's check
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before LoadFile runs.
        std::ofstream(Path("damaged.vhc").utf8_string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

        frame->LoadFile(Path(c.name));  // any box fails the test
        if (c.good) {
            EXPECT_EQ("Configuration read from file", Status());
            EXPECT_EQ(wxString(kTitle) + " - site.vhc", frame->GetTitle());
            EXPECT_EQ(100, frame->SpinCtrlDataAge->GetValue());
        } else {
            EXPECT_EQ("Failed to read configuration from file", Status());
            EXPECT_EQ(wxString(kTitle), frame->GetTitle());
            // A failed load leaves the start-up defaults showing, not parts of the damaged file,
            // whose data age was 100.
            EXPECT_EQ(60, frame->SpinCtrlDataAge->GetValue());
            EXPECT_EQ("192.168.1.1", frame->TextCtrl1->GetValue());
        }
    }
}

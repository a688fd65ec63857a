// Texts and rules of the main window's commands that need no window.
#include "app/ConfigFrameDevice.h"
#include "app/ConfigFrameHelp.h"

#include <gtest/gtest.h>
#include <wx/utils.h>
#include <wx/versioninfo.h>

TEST(AboutText, ReadsLineByLine)
{
    EXPECT_EQ("Varnholt Dorv Configuration Utility\n"
              "Version 1.02.05\n"
              "Compiled at 17:58:23 on Jul 26 2012\n"
              "wxWidgets 2.8.12-Windows-Unicode build\n",
              AboutText("17:58:23", "Jul 26 2012", "wxWidgets 2.8.12-Windows-Unicode build"));
}

TEST(BuildInfo, NamesTheToolkitInUse)
{
    // The toolkit the program runs with, not a version typed into the code.
    const wxVersionInfo toolkit = wxGetLibraryVersionInfo();
    const wxString version =
        wxString::Format("wxWidgets %d.%d.%d", toolkit.GetMajor(), toolkit.GetMinor(), toolkit.GetMicro());
    EXPECT_EQ(version, BuildInfo(BUILDINFO_SHORT));
#if defined(__WXGTK__)
    EXPECT_EQ(version + "-GTK-Unicode build", BuildInfo(BUILDINFO_LONG));
#elif defined(__WXMSW__)
    EXPECT_EQ(version + "-Windows-Unicode build", BuildInfo(BUILDINFO_LONG));
#endif
}

TEST(WriteQuestions, JoinThePiecesInOrder)
{
    const char* const tail =
        "If you write this configuration you may no longer be able to reconfigure the device. "
        "You will have to do a factory reset to make changes.\n\n"
        "Do you want to continue?";
    EXPECT_EQ(wxString("There is no Control protocol on TCP server port 23.\n\n") + tail, NoControlNodeQuestion());
    EXPECT_EQ(wxString("This configuration is set to write protect.\n\n") + tail, WriteProtectQuestion());
}

TEST(DevicePortFromText, ReadsLeadingDecimalDigitsWithinThePortRange)
{
    const struct {
        const char* text;
        unsigned short port;
    } cases[] = {
        {"23", 23},
        {"  4001", 4001},  // leading white space is skipped
        {"+80", 80},
        {"23abc", 23},  // leading digits count
        {"0x17", 0},    // decimal only: the x ends the number
        {"017", 17},    // not octal
        {"abc", 0},     // no digits at all
        {"", 0},
        {"65535", 65535},
        // Out of range: port 0 makes the link fail instead of wrapping to
        // another port of the device (65559 would otherwise reach 23).
        {"65536", 0},
        {"65559", 0},
        {"-1", 0},
        {"99999999999999999999999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.port, DevicePortFromText(c.text)) << "text \"" << c.text << "\"";
}

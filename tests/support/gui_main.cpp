// Entry of every GUI test program: a bare wxApp around the GoogleTest run,
// with HOME pointed at a fresh directory so the per-user settings store of
// the tests never touches the user's own.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};
}  // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv)
{
    char home[] = "/tmp/vhc-test-home-XXXXXX";
    if (mkdtemp(home) == nullptr)
        return 2;
    setenv("HOME", home, 1);
    setenv("XDG_CONFIG_HOME", (std::string(home) + "/.config").c_str(), 1);

    ::testing::InitGoogleTest(&argc, argv);
    if (!wxEntryStart(argc, argv))
        return 2;
    wxTheApp->CallOnInit();
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    std::string cleanup = std::string("rm -rf '") + home + "'";
    (void)std::system(cleanup.c_str());
    return result;
}

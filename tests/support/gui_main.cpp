// Entry of every GUI test program: a bare wxApp around the GoogleTest run,
// in an environment of its own (support/TestEnvironment.h) that keeps the
// user's settings and the desktop session out of it.  A toolkit assertion,
// and a warning or critical message that GTK or GLib logs, fails the test
// during which it happened: each is a request the toolkit refused.
#include "support/TestEnvironment.h"
#include "support/ToolkitAsserts.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#ifdef __WXGTK__
#include <glib.h>
#endif

namespace {
class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

#ifdef __WXGTK__
const char* LogField(const GLogField* fields, gsize count, const char* key)
{
    for (gsize i = 0; i < count; ++i) {
        if (g_strcmp0(fields[i].key, key) == 0 && fields[i].length < 0)
            return static_cast<const char*>(fields[i].value);
    }
    return "";
}

GLogWriterOutput FailOnToolkitWarning(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data)
{
    if (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING))
        ADD_FAILURE() << LogField(fields, count, "GLIB_DOMAIN") << " logged: " << LogField(fields, count, "MESSAGE");
    // Still shown, as it would be without the test.
    return g_log_writer_default(level, fields, count, data);
}
#endif
}  // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv)
{
    const TestEnvironment environment("vhc-test-home");
    if (!environment.IsOk())
        return 2;

    ::testing::InitGoogleTest(&argc, argv);
    wxSetAssertHandler(FailOnToolkitAssert);
#ifdef __WXGTK__
    g_log_set_writer_func(FailOnToolkitWarning, nullptr, nullptr);
#endif
    if (!wxEntryStart(argc, argv))
        return 2;
    wxTheApp->CallOnInit();
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}

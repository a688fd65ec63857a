// Entry of every test program without a display: the toolkit's sockets and
// translation lookup need an application object, so a console one is made.
#include <gtest/gtest.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk())
        return 2;
    return RUN_ALL_TESTS();
}

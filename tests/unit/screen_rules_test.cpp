#include "ui/ScreenRules.h"

#include <gtest/gtest.h>

TEST(RectInsideWorkAreaTest, FitsTheWindowAndMovesItInByTheLeast)
{
    // A screen of 1600 x 1200 with a panel 27 pixels high at its top, and
    // a second display right of it.
    const wxRect main(0, 27, 1600, 1173), second(1600, 0, 1280, 1024);
    const struct {
        const char* name;
        wxRect work, shown, placed;
    } cases[] = {
        {"inside", main, wxRect(200, 100, 1096, 822), wxRect(200, 100, 1096, 822)},
        {"filling it", main, main, main},
        {"partly right of it", main, wxRect(900, 100, 1096, 822), wxRect(504, 100, 1096, 822)},
        {"partly below it", main, wxRect(200, 600, 1096, 822), wxRect(200, 378, 1096, 822)},
        {"partly left of and above it", main, wxRect(-50, 0, 1096, 822), wxRect(0, 27, 1096, 822)},
        // What GTK opens with at 1.5 times the normal text, centred on
        // the main window; and at twice the text, at the screen's corner.
        {"larger both ways, centred", main, wxRect(-415, -311, 2430, 1822), main},
        {"larger both ways, at the corner", main, wxRect(0, 0, 4296, 3222), main},
        // Too large one way only: the other way it keeps its size and place.
        {"wider", main, wxRect(-100, 200, 1700, 600), wxRect(0, 200, 1600, 600)},
        {"taller, partly right of it", main, wxRect(1200, -100, 600, 1400), wxRect(1000, 27, 600, 1173)},
        {"inside the second display", second, wxRect(2000, 100, 800, 600), wxRect(2000, 100, 800, 600)},
        {"partly below the second display", second, wxRect(2400, 800, 800, 600), wxRect(2080, 424, 800, 600)},
        {"larger than the second display", second, wxRect(1500, -300, 2000, 1500), second},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RectInsideWorkArea(c.shown, c.work), c.placed) << c.name;
}

// The saved window position: restored inside the work area at start,
// written back when the window goes.
#include "frame_helpers.h"

#include "app/FrameRules.h"

#include <wx/display.h>

using frame_test::CloseFrame;
using frame_test::FrameTest;
using frame_test::OpenStore;
using frame_test::Settle;

namespace {

TEST(RestoredFrameRectTest, KeepsTheFrameInsideTheWorkArea)
{
    // A work area that does not begin at 0, as with a task bar on the left
    // and at the top.
    const wxRect work(100, 30, 1500, 1000);
    const wxSize minimum(400, 300);
    const struct {
        const char* name;
        long x, y, w, h;
        bool restored;
        wxRect placed;
    } cases[] = {
        {"nothing stored", -1, -1, -1, -1, false, wxRect()},
        {"x missing", -1, 200, 800, 600, false, wxRect()},
        {"y missing", 200, -1, 800, 600, false, wxRect()},
        {"inside", 300, 200, 800, 600, true, wxRect(300, 200, 800, 600)},
        // Measured against the width, so the frame ends 100 pixels short
        // of the work area's right edge; the same for the bottom.
        {"right of it", 1200, 200, 800, 600, true, wxRect(700, 200, 800, 600)},
        {"below it", 300, 900, 800, 600, true, wxRect(300, 400, 800, 600)},
        {"left of it", -300, 200, 800, 600, true, wxRect(100, 200, 800, 600)},
        {"above it", 300, -2, 800, 600, true, wxRect(300, 30, 800, 600)},
        {"wider than the work area", 50, 200, 1700, 600, true, wxRect(100, 200, 1700, 600)},
        {"size missing", 300, 200, -1, -1, true, wxRect(300, 200, -1, -1)},
        {"size missing, far right", 1501, 1001, -1, -1, true, wxRect(1501, 1001, -1, -1)},
        {"huge stored values", 2147483647L, 2147483647L, 10, 10, true, wxRect(1100, 700, 400, 300)},
        // Below the minimum the frame has its minimum size, and is kept
        // inside by that size.
        {"smaller than the minimum", 300, 200, 100, 80, true, wxRect(300, 200, 400, 300)},
        {"narrower than the minimum", 300, 200, 100, 600, true, wxRect(300, 200, 400, 600)},
        {"smaller than the minimum, far right", 1300, 900, 100, 80, true, wxRect(1100, 700, 400, 300)},
        {"negative size", 300, 200, -5, -5, true, wxRect(300, 200, 400, 300)},
    };
    for (const auto& c : cases) {
        wxRect placed(1, 2, 3, 4);
        EXPECT_EQ(RestoredFrameRect(c.x, c.y, c.w, c.h, minimum, work, placed), c.restored) << c.name;
        if (c.restored) {
            EXPECT_EQ(placed, c.placed) << c.name;
        }
    }
}

void Store(long x, long y, long w, long h)
{
    std::unique_ptr<wxConfig> store = OpenStore();
    if (x != -2)
        store->Write("WindowPosition_X", x);
    if (y != -2)
        store->Write("WindowPosition_Y", y);
    if (w != -2)
        store->Write("WindowPosition_Width", w);
    if (h != -2)
        store->Write("WindowPosition_Height", h);
    store->Flush();
}

wxRect StoredRect()
{
    std::unique_ptr<wxConfig> store = OpenStore();
    return wxRect(store->Read("WindowPosition_X", -100L), store->Read("WindowPosition_Y", -100L),
                  store->Read("WindowPosition_Width", -100L), store->Read("WindowPosition_Height", -100L));
}

class WindowPositionTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // The frame's minimum size, from a first run.
        ConfigFrame* first = new ConfigFrame(nullptr);
        minimum = first->GetMinSize();
        CloseFrame(first);
        frame_test::WipeStore();
        work = wxGetClientDisplayRect();
    }

    wxRect Open()
    {
        MakeFrame()->Show();
        Settle();
        return frame->GetRect();
    }

    wxSize minimum;
    wxRect work;
};

TEST_F(WindowPositionTest, FirstRunOpensAtTheMinimumSizeAndSavesAtExit)
{
    const wxRect opened = Open();
    EXPECT_EQ(opened.GetSize(), minimum);
    CloseFrame(frame);
    frame = nullptr;
    EXPECT_EQ(StoredRect(), opened);
}

TEST_F(WindowPositionTest, StoredPlacesAreRestoredInsideTheWorkArea)
{
    const int w = minimum.x + 60, h = minimum.y + 40;
    ASSERT_LT(w, work.width);
    ASSERT_LT(h, work.height);
    const struct {
        const char* name;
        long x, y, w, h;  // -2: not stored
        wxRect expected;
    } cases[] = {
        {"inside", work.x + 40, work.y + 30, w, h, wxRect(work.x + 40, work.y + 30, w, h)},
        {"right of it", work.width - 10, work.y + 30, w, h, wxRect(work.width - w, work.y + 30, w, h)},
        {"below it", work.x + 40, work.height - 10, w, h, wxRect(work.x + 40, work.height - h, w, h)},
        {"left of it", work.x - 500, work.y + 30, w, h, wxRect(work.x, work.y + 30, w, h)},
        {"above it", work.x + 40, work.y - 300, w, h, wxRect(work.x + 40, work.y, w, h)},
        {"width and height missing", work.x + 40, work.y + 30, -2, -2,
         wxRect(work.GetTopLeft() + wxPoint(40, 30), minimum)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame_test::WipeStore();
        Store(c.x, c.y, c.w, c.h);
        EXPECT_EQ(Open(), c.expected);

        // Moved by the user, the new place is what is saved at exit.
        frame->SetSize(work.x + 5, work.y + 7, w + 10, h + 20);
        Settle();
        const wxRect last = frame->GetRect();
        CloseFrame(frame);
        frame = nullptr;
        EXPECT_EQ(StoredRect(), last);
    }
}

// A size below what the window needs (saved while the desktop's text was
// smaller, or damaged) opens at the minimum size, and the frame is kept
// inside the work area by the size it really has.
TEST_F(WindowPositionTest, AStoredSizeBelowTheMinimumOpensAtTheMinimum)
{
    const struct {
        const char* name;
        long x, y, w, h;
        wxRect expected;
    } cases[] = {
        {"inside", work.x + 40, work.y + 30, 100, 80, wxRect(work.x + 40, work.y + 30, minimum.x, minimum.y)},
        {"narrower only", work.x + 40, work.y + 30, 100, minimum.y + 40,
         wxRect(work.x + 40, work.y + 30, minimum.x, minimum.y + 40)},
        {"right of it", work.width - 150, work.y + 30, 100, 80,
         wxRect(work.width - minimum.x, work.y + 30, minimum.x, minimum.y)},
        {"below it", work.x + 40, work.height - 100, 100, 80,
         wxRect(work.x + 40, work.height - minimum.y, minimum.x, minimum.y)},
        {"no size at all", work.x + 40, work.y + 30, 0, 0, wxRect(work.x + 40, work.y + 30, minimum.x, minimum.y)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame_test::WipeStore();
        Store(c.x, c.y, c.w, c.h);
        EXPECT_EQ(Open(), c.expected);
        CloseFrame(frame);
        frame = nullptr;
    }
}

TEST_F(WindowPositionTest, AMissingCoordinateLeavesTheDefaultPlaceAndSize)
{
    Store(-1, work.y + 30, minimum.x + 60, minimum.y + 40);
    EXPECT_EQ(Open().GetSize(), minimum);
}

}  // namespace

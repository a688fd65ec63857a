// The saved window position: restored inside the work area at start,
// written back when the window goes.
#include "frame_helpers.h"

#include <wx/display.h>

using frame_test::CloseFrame;
using frame_test::FrameTest;
using frame_test::OpenStore;
using frame_test::Settle;

namespace {

// A value of -2 leaves that key out of the store; any other value, -1 included, is written.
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

// A key the program did not save reads as -100, so a comparison with the frame's real rectangle
// fails.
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
        // Closing a frame saves its position, so the wipe has to follow the close; otherwise a
        // test would start from this frame's saved place.
        frame_test::WipeStore();
        work = wxGetClientDisplayRect();
    }

    // Settle comes before GetRect because the desktop may place and size a shown window only some
    // time after Show.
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
    // The closed frame must not be used again through this pointer.
    frame = nullptr;
    EXPECT_EQ(StoredRect(), opened);
}

TEST_F(WindowPositionTest, StoredPlacesAreRestoredInsideTheWorkArea)
{
    // Larger than the minimum in both directions, so a restored size cannot be mistaken for the
    // minimum, yet it must still fit in the work area.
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
        // Closing the previous row's frame saved all four values; without the wipe, the row that
        // leaves out width and height would find them.
        frame_test::WipeStore();
        Store(c.x, c.y, c.w, c.h);
        EXPECT_EQ(Open(), c.expected);

        // Moved by the user, the new place is what is saved at exit.
        frame->SetSize(work.x + 5, work.y + 7, w + 10, h + 20);
        Settle();
        // The frame's actual rectangle is the reference, not the one asked for, since the desktop
        // may adjust the request.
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
    // The "right of it" and "below it" rows fit by their stored size and overflow only by the real
    // one. With a work area 1000 wide and a minimum width of 400, x is 850 and the stored width
    // ends at 950, but the real frame has to move to x 600.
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
    // The -1 is really stored and counts as no coordinate. The stored size, larger than the
    // minimum, is then ignored along with the place.
    Store(-1, work.y + 30, minimum.x + 60, minimum.y + 40);
    EXPECT_EQ(Open().GetSize(), minimum);
}

}  // namespace

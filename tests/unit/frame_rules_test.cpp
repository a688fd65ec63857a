// The main window's rules without a window: the log-level word, the byte
// a general-settings control stores, what counts as an edit of the
// settings, and where a saved frame is put back.
#include "app/FrameRules.h"

#include <gtest/gtest.h>

#include <functional>

// The level has to be judged as a long: 256 cut down to a byte would be 0 and wrongly give "none".
TEST(LogLevelWordTest, NamesLevelsZeroToFiveOnly)
{
    const struct {
        long level;
        bool known;
        const char* word;
    } cases[] = {
        {-1, false, ""},        {0, true, "none"},        {1, true, "important"},
        {2, true, "normal"},    {3, true, "detailed"},    {4, true, "debugging!"},
        {5, true, "everything!!"}, {6, false, ""},        {256, false, ""},
    };
    for (const auto& c : cases) {
        // An unknown level must leave the caller's word alone, which the preset text makes
        // visible.
        wxString word = "before";
        EXPECT_EQ(LogLevelWord(c.level, word), c.known) << c.level;
        EXPECT_EQ(word, c.known ? wxString(c.word) : wxString("before")) << c.level;
    }
}

// A spin control still reports a number when its text is gone, 60 in the last two rows, so the
// shown text decides whether that number counts. Blanks alone are taken as empty.
TEST(SettingByteTest, KeepsTheImageValueForAnEmptiedControlAndCapsAt255)
{
    // A plain cast would turn 256 into 0, hence the cap. The image value 9 matches no typed
    // number, so falling back to it by mistake would show.
    const struct {
        const char* shown;
        long spin;
        uint8_t image;
        uint8_t stored;
    } cases[] = {
        {"60", 60, 9, 60}, {"5", 5, 9, 5},       {"255", 255, 9, 255}, {"256", 256, 9, 255},
        {"0", 0, 9, 0},    {"", 60, 9, 9},       {"  ", 60, 77, 77},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettingByte(c.shown, c.spin, c.image), c.stored) << "'" << c.shown << "' " << c.spin;
}

// An edit is a difference from what the controls last showed, not from the image. That is why
// controls emptied after a failed read do not count as edited until something is typed.
TEST(SettingsEditedTest, AnyControlOtherThanShownIsAnEditAndTheMacOnlyInMacEditingMode)
{
    SettingsControlState file;
    file.writeProtect = true;
    file.dataAge = 100;
    file.logLevel = 4;
    file.logAge = 9;
    file.ipAddress = "10.0.0.7";
    file.subnetMask = "255.0.0.0";
    file.gateway = "10.0.0.1";
    file.bootLoaderPort = "7000";
    file.macAddress = "01:02:03:04:05:06";
    // The same controls emptied after a failed read: the spin controls
    // keep their values.
    SettingsControlState emptied;
    emptied.dataAge = 100;
    emptied.logLevel = 4;
    emptied.logAge = 9;

    using Change = std::function<void(SettingsControlState&)>;
    const struct {
        const char* name;
        // Bound by reference, so file and emptied have to outlive the table.
        const SettingsControlState& shown;
        Change change;
        bool macEditing;
        bool edited;
    } cases[] = {
        {"nothing", file, [](SettingsControlState&) {}, false, false},
        {"nothing, in MAC-editing mode", file, [](SettingsControlState&) {}, true, false},
        {"Write Protect", file, [](SettingsControlState& s) { s.writeProtect = false; }, false, true},
        {"data age", file, [](SettingsControlState& s) { s.dataAge = 101; }, false, true},
        {"log level", file, [](SettingsControlState& s) { s.logLevel = 0; }, false, true},
        {"log age", file, [](SettingsControlState& s) { s.logAge = 10; }, false, true},
        {"IP address", file, [](SettingsControlState& s) { s.ipAddress = "10.0.0.8"; }, false, true},
        {"IP address with a space", file, [](SettingsControlState& s) { s.ipAddress = "10.0.0.7 "; }, false, true},
        {"subnet mask", file, [](SettingsControlState& s) { s.subnetMask = "255.255.0.0"; }, false, true},
        {"gateway", file, [](SettingsControlState& s) { s.gateway = ""; }, false, true},
        {"boot-loader port", file, [](SettingsControlState& s) { s.bootLoaderPort = "7001"; }, false, true},
        {"MAC outside MAC-editing mode", file, [](SettingsControlState& s) { s.macAddress = "0:0:0:0:0:0"; },
         false, false},
        {"MAC in MAC-editing mode", file, [](SettingsControlState& s) { s.macAddress = "0:0:0:0:0:0"; }, true,
         true},
        {"emptied, nothing", emptied, [](SettingsControlState&) {}, false, false},
        {"emptied, data age typed", emptied, [](SettingsControlState& s) { s.dataAge = 60; }, false, true},
        {"emptied, IP address typed", emptied, [](SettingsControlState& s) { s.ipAddress = "10.0.0.7"; }, false,
         true},
    };
    for (const auto& c : cases) {
        // The change is made on a copy, because later rows use the same shown state.
        SettingsControlState now = c.shown;
        c.change(now);
        EXPECT_EQ(SettingsEdited(c.shown, now, c.macEditing), c.edited) << c.name;
    }
}

// The results follow from an order of steps: raise the size to the minimum, pull the frame back
// from the far edges, then push it off the near ones. With x 50 and width 1700, the far limit is
// 1500 - 1700 = -200, and the near edge brings x to 100. The other order would leave such a frame
// outside on the left.
TEST(RestoredFrameRectTest, KeepsTheFrameInsideTheWorkArea)
{
    // A work area that does not begin at 0, as with a task bar on the left
    // and at the top.
    const wxRect work(100, 30, 1500, 1000);
    // Decides positions as well as sizes: at x 1300 a width of 100 would end at 1400 and fit
    // within 1500, but the raised width 400 ends at 1700, so x becomes 1500 - 400 = 1100.
    const wxSize minimum(400, 300);
    const struct {
        const char* name;
        // A stored -1 means missing. As a coordinate it prevents restoring, while -300 or -2 is a
        // real position and gets moved inside. As a size it is passed on unchanged, whereas -5 is
        // merely too small and becomes the minimum.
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
        // Begins with values that no row expects, so a call that returns true without setting the
        // rectangle fails.
        wxRect placed(1, 2, 3, 4);
        EXPECT_EQ(RestoredFrameRect(c.x, c.y, c.w, c.h, minimum, work, placed), c.restored) << c.name;
        // After a refusal the rectangle is not compared, so callers should rely on the return
        // value before using it.
        if (c.restored) {
            EXPECT_EQ(placed, c.placed) << c.name;
        }
    }
}

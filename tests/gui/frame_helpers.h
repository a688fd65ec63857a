// Shared pieces of the main-window tests: a settings store wiped before
// each test, assertion failures turned into test failures (a toolkit
// assertion would otherwise open a box and hang the run), lookups of the
// frame's controls by window name, and a command run with an event given
// while it waits for the device.  The user's own events are in
// support/UserEvents.h.
#ifndef VHC_TESTS_GUI_FRAME_HELPERS_H
#define VHC_TESTS_GUI_FRAME_HELPERS_H

#include "app/ConfigFrame.h"
#include "support/ToolkitAsserts.h"
#include "support/UserEvents.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/config.h>
#include <wx/debug.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <functional>
#include <memory>
#include <string>

namespace frame_test {

constexpr auto FailOnAssert = FailOnToolkitAssert;

// The store the frame opens, under the same application name.
inline std::unique_ptr<wxConfig> OpenStore()
{
    return std::unique_ptr<wxConfig>(new wxConfig("Varnholt_Dorv_Config", wxEmptyString, wxEmptyString,
                                                  wxEmptyString, wxCONFIG_USE_LOCAL_FILE));
}

inline void WipeStore()
{
    std::unique_ptr<wxConfig> store = OpenStore();
    store->DeleteAll();
}

// Lets the toolkit deliver pending events, size changes and deletions.
inline void Settle()
{
    for (int i = 0; i < 5; ++i) {
        wxYield();
        wxTheApp->ProcessIdle();
    }
}

// Closes the frame the way the user does, so the destructor runs.
inline void CloseFrame(ConfigFrame* frame)
{
    frame->Close(true);
    Settle();
}

// Runs command as the event loop would run a click, with during run by a
// timer after delayMilliseconds, while command waits for the device.
inline void RunWithEventDuring(const std::function<void()>& command, int delayMilliseconds,
                               const std::function<void()>& during)
{
    wxEventLoop loop;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { during(); });
    wxTimer watchdog;
    watchdog.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
    watchdog.StartOnce(30000);
    wxTheApp->CallAfter([&] {
        timer.StartOnce(delayMilliseconds);
        command();
        loop.Exit();
    });
    loop.Run();
}

template <class T>
T* Find(ConfigFrame* frame, const char* name)
{
    wxWindow* window = wxWindow::FindWindowByName(name, frame);
    EXPECT_NE(window, nullptr) << name;
    T* typed = dynamic_cast<T*>(window);
    EXPECT_NE(typed, nullptr) << name << " is not of the expected kind";
    return typed;
}

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        wxSetAssertHandler(FailOnAssert);
        WipeStore();
    }

    void TearDown() override
    {
        if (frame != nullptr)
            CloseFrame(frame);
        frame = nullptr;
        WipeStore();
    }

    ConfigFrame* MakeFrame()
    {
        frame = new ConfigFrame(nullptr);
        return frame;
    }

    ConfigFrame* frame = nullptr;
};

}  // namespace frame_test

#endif

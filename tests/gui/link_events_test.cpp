// The link inside the window event loop: while a command waits for its
// reply, window events go on being dispatched, and a handler that tries
// a second command on the same holder is refused at once.
#include "config/ConfigData.h"
#include "config/LinkFrame.h"
#include "support/DeviceDouble.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/timer.h>

namespace {

TEST(LinkInEventLoop, EventsRunDuringTheWaitAndASecondCommandIsRefused)
{
    DeviceDouble device;
    // The answer comes well after the command, so the timer below falls due
    // while the link waits for it.
    device.Script("id", DeviceReply().Pause(600).Answer());
    ConfigData data;

    bool timerRan = false;
    bool runningDuringTimer = false;
    uint16_t nestedResult = 1;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        timerRan = true;
        runningDuringTimer = data.IsCommandRunning();
        uint8_t reply[kReplyBufferSize];
        nestedResult = data.SendCommand(device.Host(), device.Port(), reinterpret_cast<const uint8_t*>("id"), 2,
                                        kIdentityPrefix, reply, sizeof reply, 2);
    });

    bool result = false;
    wxString identity;
    wxEventLoop loop;
    wxTimer watchdog;
    watchdog.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
    watchdog.StartOnce(20000);
    wxTheApp->CallAfter([&]() {
        timer.StartOnce(300);
        result = data.GetId(device.Host(), device.Port(), identity);
        loop.Exit();
    });
    loop.Run();

    EXPECT_TRUE(result);
    EXPECT_EQ(identity, "Varnholt Dorv test double");
    EXPECT_TRUE(timerRan);
    EXPECT_TRUE(runningDuringTimer);
    EXPECT_EQ(nestedResult, 0);
    EXPECT_FALSE(data.IsCommandRunning());
    EXPECT_EQ(device.Connections(), 1);
    EXPECT_EQ(device.CommandCount("id"), 1u);
}

}  // namespace

#ifndef VHC_TESTS_SUPPORT_GUISCRIPT_H
#define VHC_TESTS_SUPPORT_GUISCRIPT_H

// Driving real windows from a test while the program waits in a modal loop.
// Header only: it needs the GUI library, which the display-free tests lack.

#include <wx/event.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <functional>
#include <utility>
#include <vector>

// Steps run from a timer: each waits until its condition holds, then runs
// its action once.  Unless the script is destroyed first, bailOut runs once
// when the time is up, finished or not (typically ending the modal loop, so
// a dialog that does not close fails the test instead of hanging it).
class TimedScript {
public:
    TimedScript() { timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); }); }
    ~TimedScript() { timer.Stop(); }

    TimedScript& Step(std::function<bool()> condition, std::function<void()> action)
    {
        steps.push_back({std::move(condition), std::move(action)});
        return *this;
    }
    TimedScript& Step(std::function<void()> action)
    {
        return Step([] { return true; }, std::move(action));
    }

    void Start(int bailOutMs, std::function<void()> bailOut)
    {
        ticksLeft = bailOutMs / kTickMs;
        onBailOut = std::move(bailOut);
        timer.Start(kTickMs);
    }
    bool Finished() const { return next == steps.size(); }
    bool BailedOut() const { return bailedOut; }

private:
    static const int kTickMs = 5;

    void Tick()
    {
        if (ticking)
            return;
        ticking = true;
        while (next < steps.size() && steps[next].first()) {
            // Advance first: the action may end the loop that ticks us.
            const size_t current = next++;
            steps[current].second();
        }
        if (--ticksLeft <= 0 && !bailedOut) {
            bailedOut = true;
            timer.Stop();
            if (onBailOut)
                onBailOut();
        }
        ticking = false;
    }

    wxTimer timer;
    std::vector<std::pair<std::function<bool()>, std::function<void()>>> steps;
    size_t next = 0;
    int ticksLeft = 0;
    bool ticking = false;
    bool bailedOut = false;
    std::function<void()> onBailOut;
};

#endif

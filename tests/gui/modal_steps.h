// Driving real modal dialogs from GUI tests: a test queues steps, each of
// which runs from inside the modal loop of the dialog it waits for, as the
// user's clicks would.  Message boxes are answered with wx/testing.h
// (frame_helpers.h).
#ifndef VHC_TESTS_GUI_MODAL_STEPS_H
#define VHC_TESTS_GUI_MODAL_STEPS_H

#include "support/UserEvents.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <deque>
#include <functional>

namespace modal_steps {

struct PendingStep {
    std::function<bool(wxDialog*)> match;
    std::function<void(wxDialog*)> step;
};

// Polls for the dialog of the front step; a timer fires inside whatever
// modal loop is running, which is where the step has to act.
class StepRunner : public wxTimer {
public:
    std::deque<PendingStep> steps;
    int idleTicks = 0;

    void Notify() override
    {
        if (steps.empty()) {
            Stop();
            return;
        }
        for (wxWindowList::compatibility_iterator node = wxTopLevelWindows.GetFirst(); node;
             node = node->GetNext()) {
            wxDialog* dialog = dynamic_cast<wxDialog*>(node->GetData());
            if (dialog == nullptr || !dialog->IsModal() || !steps.front().match(dialog))
                continue;
            PendingStep front = steps.front();
            steps.pop_front();
            idleTicks = 0;
            front.step(dialog);
            // A step that failed half-way may not have ended its dialog;
            // end it so the test reports instead of hanging.
            if (::testing::Test::HasFailure() && dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
            return;
        }
        // A dialog that never comes would hang the test in its caller.
        if (++idleTicks > 1000) {
            ADD_FAILURE() << "the expected modal dialog did not appear";
            steps.clear();
            Stop();
        }
    }
};

inline StepRunner& Runner()
{
    static StepRunner* runner = new StepRunner();
    return *runner;
}

}  // namespace modal_steps

// Runs step from inside the modal loop of the first dialog that matches,
// once it is shown modally.  Steps queue up, each waiting for its own
// match, so a test can script dialogs that the code under test opens.
inline void WhenModal(std::function<bool(wxDialog*)> match, std::function<void(wxDialog*)> step)
{
    modal_steps::StepRunner& runner = modal_steps::Runner();
    runner.steps.push_back(modal_steps::PendingStep{std::move(match), std::move(step)});
    if (!runner.IsRunning()) {
        runner.idleTicks = 0;
        runner.Start(10);
    }
}

template <class Dialog>
void WhenModal(std::function<void(Dialog*)> step)
{
    WhenModal([](wxDialog* d) { return dynamic_cast<Dialog*>(d) != nullptr; },
              [step](wxDialog* d) { step(dynamic_cast<Dialog*>(d)); });
}

// Forgets the steps no dialog has taken yet and says how many there were.
inline size_t DropPendingModalSteps()
{
    modal_steps::StepRunner& runner = modal_steps::Runner();
    const size_t pending = runner.steps.size();
    runner.steps.clear();
    runner.Stop();
    return pending;
}

#endif

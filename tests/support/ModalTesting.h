#ifndef VHC_TESTS_SUPPORT_MODALTESTING_H
#define VHC_TESTS_SUPPORT_MODALTESTING_H

// Driving real modal dialogs from GUI tests: steps that run inside a
// dialog's own modal loop, message boxes answered through wx/testing.h,
// and wx assertions turned into test failures instead of assert boxes.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/debug.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <deque>
#include <functional>

// Reports unmet or unexpected dialogs of wxTEST_DIALOG as test failures.
class GtestModalHook;
#define wxTEST_DIALOG_HOOK_CLASS GtestModalHook
#include <wx/testing.h>

class GtestModalHook : public wxTestingModalHook {
public:
    GtestModalHook(const char* file, int line, const char* func) : wxTestingModalHook(file, line, func) {}

protected:
    void ReportFailure(const wxString& msg) override { ADD_FAILURE() << msg.ToStdString(); }
};

// What a message box showed.
struct ShownBox {
    int count = 0;
    wxString message;
    wxString caption;
    long style = 0;
};

// Answers one expected message box with answer and notes what it showed.
class ExpectBox : public wxExpectModalBase<wxMessageDialog, ExpectBox> {
public:
    ExpectBox(int answer, ShownBox* shown) : answer(answer), shown(shown) {}

protected:
    int OnInvoked(wxMessageDialog* box) const override;
    wxString GetDefaultDescription() const override { return "a message box"; }

private:
    int answer;
    ShownBox* shown;
};

// Makes every wx assertion a failure of the running test.
inline void FailTestOnWxAssert();

// Runs step from inside the modal loop of the first dialog that matches,
// once it is shown modally.  Steps queue up: each waits for its own match,
// so a test can script a dialog opened later by the code under test.
inline void WhenModal(std::function<bool(wxDialog*)> match, std::function<void(wxDialog*)> step);

template <class Dialog>
void WhenModal(std::function<void(Dialog*)> step)
{
    WhenModal([](wxDialog* d) { return dynamic_cast<Dialog*>(d) != nullptr; },
              [step](wxDialog* d) { step(dynamic_cast<Dialog*>(d)); });
}

// Forgets the steps no dialog has taken yet and says how many there were.
inline size_t DropPendingModalSteps();

// What a user's click or choice sends.
inline void Click(wxButton* button);
inline void Choose(wxChoice* choice, int item);

// Implementation, kept in the header so builds without a GUI compile none of it.

inline int ExpectBox::OnInvoked(wxMessageDialog* box) const
{
    if (shown != nullptr) {
        ++shown->count;
        shown->message = box->GetMessage();
        shown->caption = box->GetCaption();
        shown->style = box->GetMessageDialogStyle();
    }
    return answer;
}

namespace modal_testing_detail {

inline void AssertToFailure(const wxString& file, int line, const wxString& func, const wxString& cond,
                     const wxString& msg)
{
    ADD_FAILURE_AT(file.ToStdString().c_str(), line)
        << "wx assertion " << cond.ToStdString() << " in " << func.ToStdString() << ": " << msg.ToStdString();
}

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

}  // namespace modal_testing_detail

inline void FailTestOnWxAssert()
{
    wxSetAssertHandler(modal_testing_detail::AssertToFailure);
}

inline void WhenModal(std::function<bool(wxDialog*)> match, std::function<void(wxDialog*)> step)
{
    modal_testing_detail::StepRunner& runner = modal_testing_detail::Runner();
    runner.steps.push_back(modal_testing_detail::PendingStep{std::move(match), std::move(step)});
    if (!runner.IsRunning()) {
        runner.idleTicks = 0;
        runner.Start(10);
    }
}

inline size_t DropPendingModalSteps()
{
    modal_testing_detail::StepRunner& runner = modal_testing_detail::Runner();
    const size_t pending = runner.steps.size();
    runner.steps.clear();
    runner.Stop();
    return pending;
}

inline void Click(wxButton* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

inline void Choose(wxChoice* choice, int item)
{
    choice->SetSelection(item);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(item);
    event.SetString(choice->GetString(static_cast<unsigned int>(item)));
    choice->ProcessWindowEvent(event);
}

#endif

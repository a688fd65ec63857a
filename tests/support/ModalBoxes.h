#ifndef VHC_TESTS_SUPPORT_MODALBOXES_H
#define VHC_TESTS_SUPPORT_MODALBOXES_H

// Message boxes in tests: every box is answered from a list of expected
// boxes, and a box nobody expected fails the test and is dismissed instead
// of waiting for a user who is not there.
#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/utils.h>

#include <ostream>

class GtestModalHook : public wxTestingModalHook {
public:
    GtestModalHook(const char* file = nullptr, int line = 0, const char* func = nullptr)
        : wxTestingModalHook(file, line, func),
          file_(file ? file : "?"),
          line_(line)
    {
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        const int answer = wxTestingModalHook::Enter(dialog);
        return answer == wxID_NONE ? wxID_CANCEL : answer;
    }
    void ReportFailure(const wxString& message) override
    {
        ADD_FAILURE_AT(file_, line_) << message.utf8_string();
    }

private:
    const char* file_;
    int line_;
};

// Texts in failure messages as text, not as arrays of characters.
inline void PrintTo(const wxString& text, std::ostream* out)
{
    *out << '"' << text.utf8_string() << '"';
}

#undef wxTEST_DIALOG_HOOK_CLASS
#define wxTEST_DIALOG_HOOK_CLASS GtestModalHook

// While one exists, any box that no wxTEST_DIALOG expects fails the test.
class NoUnexpectedBoxes : public GtestModalHook {
public:
    NoUnexpectedBoxes() : GtestModalHook(__FILE__, __LINE__) {}
};

// What a box showed, for checks after the command returned.
struct SeenBox {
    int shown = 0;
    wxString message;
    wxString caption;
    long style = 0;
    bool busyCursor = false;
};

// A message box with this text, these buttons and icon, and (unless
// another is given) the utility's caption; answered with answer.
class ExpectBox : public wxExpectModalBase<wxMessageDialog, ExpectBox> {
public:
    ExpectBox(const wxString& message, long buttonsAndIcon, int answer,
              const wxString& caption = "Varnholt Dorv Config")
        : message_(message),
          caption_(caption),
          style_(buttonsAndIcon),
          answer_(answer)
    {
    }

    // Accepts any text; the test looks at the recorded one instead.
    ExpectBox AnyMessage() const
    {
        ExpectBox copy(*this);
        copy.anyMessage_ = true;
        return copy;
    }

    // Also records the box (and whether the busy cursor was on) in seen.
    ExpectBox Recording(SeenBox* seen) const
    {
        ExpectBox copy(*this);
        copy.seen_ = seen;
        return copy;
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        constexpr long kChecked = wxOK | wxCANCEL | wxYES_NO | wxICON_MASK;
        if (!anyMessage_) {
            EXPECT_EQ(message_, dialog->GetMessage());
        }
        EXPECT_EQ(caption_, dialog->GetCaption()) << "box: " << dialog->GetMessage();
        EXPECT_EQ(style_ & kChecked, dialog->GetMessageDialogStyle() & kChecked)
            << "box: " << dialog->GetMessage();
        if (seen_) {
            ++seen_->shown;
            seen_->message = dialog->GetMessage();
            seen_->caption = dialog->GetCaption();
            seen_->style = dialog->GetMessageDialogStyle();
            seen_->busyCursor = wxIsBusy();
        }
        return answer_;
    }
    wxString GetDefaultDescription() const override { return "message box \"" + message_ + "\""; }

private:
    wxString message_;
    wxString caption_;
    long style_;
    int answer_;
    bool anyMessage_ = false;
    SeenBox* seen_ = nullptr;
};

// The two kinds of box the main window shows.
inline ExpectBox ExpectError(const wxString& message)
{
    return ExpectBox(message, wxOK | wxICON_ERROR, wxID_OK);
}
inline ExpectBox ExpectQuestion(const wxString& message, int answer)
{
    return ExpectBox(message, wxYES_NO | wxICON_INFORMATION, answer);
}

#endif

#ifndef VHC_TESTS_SUPPORT_USEREVENTS_H
#define VHC_TESTS_SUPPORT_USEREVENTS_H

// What a user's click or choice sends, handled at once.  Header only and
// without the test framework, so the window probe loaded into the program
// drives its windows the same way the GUI tests do.
#include <wx/button.h>
#include <wx/choice.h>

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

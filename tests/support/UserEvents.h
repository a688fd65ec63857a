#ifndef VHC_TESTS_SUPPORT_USEREVENTS_H
#define VHC_TESTS_SUPPORT_USEREVENTS_H

// What a user's hand sends to a window: a click, a choice, a tick, a spin,
// typed text, a key, a menu item, a click on a grid cell.  Each is the
// event the toolkit itself sends for it, handled at once unless its name
// says it is queued.  Header only and without the test framework, so the
// window probe loaded into the program drives its windows the same way the
// GUI tests do.
//
// Real key presses through wxUIActionSimulator stay in the test files that
// send them: the build runs a test program alone when its own source uses
// the simulator.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/event.h>
#include <wx/grid.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <string>

inline void Click(wxButton* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

// The same click, queued: its handler runs from the event loop, so it may
// run loops of its own while the caller's timer keeps ticking.
inline void QueueClick(wxButton* button)
{
    wxCommandEvent* event = new wxCommandEvent(wxEVT_BUTTON, button->GetId());
    event->SetEventObject(button);
    button->GetEventHandler()->QueueEvent(event);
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

inline void Tick(wxCheckBox* box, bool ticked)
{
    box->SetValue(ticked);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(ticked ? 1 : 0);
    box->ProcessWindowEvent(event);
}

inline void SpinTo(wxSpinCtrl* spin, int value)
{
    spin->SetValue(value);
    wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
    event.SetEventObject(spin);
    event.SetPosition(spin->GetValue());
    spin->ProcessWindowEvent(event);
}

// New text in a field, with the text-changed event typing sends.
inline void Type(wxTextCtrl* text, const wxString& typed)
{
    text->SetValue(typed);
}

// Escape pressed while focus is in the window.
inline void PressEscape(wxWindow* focus)
{
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(focus);
    focus->ProcessWindowEvent(escape);
}

// A right click on the window where the mouse is now.
inline void AskForContextMenu(wxWindow* window)
{
    wxContextMenuEvent event(wxEVT_CONTEXT_MENU, window->GetId(), wxGetMousePosition());
    event.SetEventObject(window);
    window->ProcessWindowEvent(event);
}

// A menu item chosen, or its accelerator pressed.
inline void ChooseMenuItem(wxWindow* frame, long id)
{
    wxCommandEvent event(wxEVT_MENU, static_cast<int>(id));
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
}

// The same choice, queued, as the menu bar delivers it.
inline void QueueMenuItem(wxWindow* frame, int id)
{
    frame->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, id));
}

// A click of the given type (left double click, right click, ...) on a
// grid cell.
inline void CellEvent(wxGrid* grid, wxEventType type, int row, int col)
{
    wxGridEvent event(grid->GetId(), type, grid, row, col);
    grid->ProcessWindowEvent(event);
}

// Opens the grid's own editor of the cell, types text into its control
// and leaves it open, as when the user has neither pressed Enter nor left
// the cell yet.  Gives what went wrong, or nothing once the text is in.
inline std::string TypeIntoCellEditor(wxGrid* grid, int row, int col, const wxString& text)
{
    const std::string cell = "the editor of cell " + std::to_string(row) + "," + std::to_string(col);
    grid->SetGridCursor(row, col);
    grid->MakeCellVisible(row, col);
    grid->EnableCellEditControl();
    if (!grid->IsCellEditControlShown())
        return cell + " did not open";
    wxGridCellEditor* editor = grid->GetCellEditor(row, col);
    wxTextCtrl* control = dynamic_cast<wxTextCtrl*>(editor->GetControl());
    editor->DecRef();
    if (control == nullptr)
        return cell + " is no text control";
    control->SetValue(text);
    return std::string();
}

#endif

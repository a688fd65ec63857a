#ifndef VHC_UI_CONTROLS_H
#define VHC_UI_CONTROLS_H

// Creating controls the way every window of the utility does (window name
// equal to the identifier's name, initial state set explicitly, design
// sizes through SetDesignSize), and handing stored values to them without
// asking the toolkit for an item or a value it does not have.

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstddef>

class wxButton;
class wxCheckBox;
class wxChoice;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

wxStaticText* NewLabel(wxWindow* parent, long id, const char* name, const wxString& text);

// widestText, when given, is a text the field has to show whole in its
// own font (SetDesignSize).
wxTextCtrl* NewText(wxWindow* parent, long id, const char* name, const wxString& text,
                    const wxSize& designSize = wxDefaultSize, long style = 0,
                    const wxString& widestText = wxString());

// A field meant for a dotted IPv4 address: besides its design size, wide
// enough to show the widest address whole in its own font, whatever size
// the desktop gives its text.
wxTextCtrl* NewAddressText(wxWindow* parent, long id, const char* name, const wxString& text,
                           const wxSize& designSize = wxDefaultSize);

wxButton* NewButton(wxWindow* parent, long id, const char* name, const wxString& label);

// Created with its range and initial value, then given the same value as
// its text; no style flags.
wxSpinCtrl* NewSpin(wxWindow* parent, long id, const char* name, int minimum, int maximum, int value,
                    const wxSize& designSize = wxDefaultSize);

// Created cleared.
wxCheckBox* NewCheckBox(wxWindow* parent, long id, const char* name, const wxString& label);

// The items are untranslated texts (wxTRANSLATE) that pass through the
// translation lookup here; the item at selected is chosen.
wxChoice* NewChoice(wxWindow* parent, long id, const char* name, const char* const items[], size_t count,
                    int selected);

template <size_t N>
wxChoice* NewChoice(wxWindow* parent, long id, const char* name, const char* const (&items)[N], int selected)
{
    return NewChoice(parent, id, name, items, N, selected);
}

// Shows a stored value; one outside the control's range shows as the
// nearer end of it, which is then what reading the control gives.
void ShowInSpin(wxSpinCtrl* spin, long value);

// Selects the item at a stored index, or leaves the list without a
// selection when it offers no such item.
void SelectStoredIndex(wxChoice* choice, long index);

#endif

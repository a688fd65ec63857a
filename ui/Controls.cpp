/*
 * Builds controls under a given parent window, which then owns and deletes them, so the returned
 * pointers are for access only. Text fields and spin controls are created at the default size
 * first, because SetDesignSize measures that natural size before raising it. Stored numbers are
 * checked against the range or items the control has at that moment, so these must be in place
 * beforehand.
 */
#include "ui/Controls.h"

#include "ui/Layout.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxStaticText* NewLabel(wxWindow* parent, long id, const char* name, const wxString& text)
{
    return new wxStaticText(parent, id, text, wxDefaultPosition, wxDefaultSize, 0, name);
}

wxTextCtrl* NewText(wxWindow* parent, long id, const char* name, const wxString& text, const wxSize& designSize,
                    long style, const wxString& widestText)
{
    wxTextCtrl* control =
        new wxTextCtrl(parent, id, text, wxDefaultPosition, wxDefaultSize, style, wxDefaultValidator, name);
    SetDesignSize(control, designSize, widestText);
    return control;
}

wxTextCtrl* NewAddressText(wxWindow* parent, long id, const char* name, const wxString& text,
                           const wxSize& designSize)
{
    // Style 0 keeps the field single-line, so SetDesignSize also holds it to its font's line
    // height.
    return NewText(parent, id, name, text, designSize, 0, "255.255.255.255");
}

wxButton* NewButton(wxWindow* parent, long id, const char* name, const wxString& label)
{
    return new wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, name);
}

wxSpinCtrl* NewSpin(wxWindow* parent, long id, const char* name, int minimum, int maximum, int value,
                    const wxSize& designSize)
{
    // The initial text is the number itself and not a translated text.
    const wxString text = wxString::Format("%d", value);
    wxSpinCtrl* spin =
        new wxSpinCtrl(parent, id, text, wxDefaultPosition, wxDefaultSize, 0, minimum, maximum, value, name);
    spin->SetValue(text);
    SetDesignSize(spin, designSize);
    return spin;
}

wxCheckBox* NewCheckBox(wxWindow* parent, long id, const char* name, const wxString& label)
{
    wxCheckBox* box = new wxCheckBox(parent, id, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, name);
    box->SetValue(false);
    return box;
}

wxChoice* NewChoice(wxWindow* parent, long id, const char* name, const char* const items[], size_t count,
                    int selected)
{
    wxChoice* choice =
        new wxChoice(parent, id, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator, name);
    // With no sorting style the items keep the array's order, so a list index equals the array
    // position.
    for (size_t i = 0; i < count; ++i)
        choice->Append(wxGetTranslation(items[i]));
    // Must follow the appending: against a still empty list every index would count as not
    // offered.
    SelectStoredIndex(choice, selected);
    return choice;
}

void ShowInSpin(wxSpinCtrl* spin, long value)
{
    // Clamped while still a long, so the cast to int cannot cut off high bits; with a range of 1
    // to 100, 250 becomes 100 and -5 becomes 1.
    if (value < spin->GetMin())
        value = spin->GetMin();
    if (value > spin->GetMax())
        value = spin->GetMax();
    spin->SetValue(static_cast<int>(value));
}

void SelectStoredIndex(wxChoice* choice, long index)
{
    // With three items, 0 to 2 are offered, while 3 and -1 give wxNOT_FOUND, which clears the
    // selection.
    const bool offered = index >= 0 && index < static_cast<long>(choice->GetCount());
    choice->SetSelection(offered ? static_cast<int>(index) : wxNOT_FOUND);
}

/*
 * Builds the controls for the framing options and carries their values between those controls and
 * an S2Framing. CreateS2FramingRows stores the control pointers in the panel, and ShowS2Framing
 * and ChosenS2Framing go through those pointers, so it has to run first. Showing decodes the
 * parameter word with S2FramingOf, while choosing only collects the values and leaves packing
 * them, as WithS2Framing does, to the caller.
 */
#ifndef VHC_NODEEDITOR_PROTOCOLS_S2COMMON_H
#define VHC_NODEEDITOR_PROTOCOLS_S2COMMON_H

// The framing rows that the S2 Master and S2 Slave panels share: the
// first five rows of their inner grid, built and moved to and from the
// parameter word once for both.  Panel is either class; each has its own
// identifiers and control members of the same names.

#include "nodeeditor/PanelItems.h"
#include "nodeeditor/protocols/S2Rules.h"
#include "ui/Controls.h"
#include "ui/Layout.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

// The items go into innerSizer in call order, so rows the caller adds afterwards land below them.
// The controls become children of Panel1, which must therefore exist before this call and be the
// window that innerSizer lays out.
template <class Panel>
void CreateS2FramingRows(Panel* panel, wxFlexGridSizer* innerSizer)
{
    wxWindow* inner = panel->Panel1;
    wxFlexGridSizer* flagsSizer = NewFlexGrid(2, 2, {0, 1}, {0, 1});
    panel->StaticText1 = NewLabel(inner, Panel::ID_STATICTEXT1, "ID_STATICTEXT1", _("Number of start flags"));
    flagsSizer->Add(panel->StaticText1, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    // The limits match the four bits the count gets in the word; with a wider range, a 16 typed
    // here would be stored as 0.
    panel->SpinCtrlStartFlags = NewSpin(inner, Panel::ID_SPINCTRLSTARTFLAGS, "ID_SPINCTRLSTARTFLAGS", kFlagCountMin,
                                        kFlagCountMax, kFlagCountDefault);
    flagsSizer->Add(panel->SpinCtrlStartFlags, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    panel->StaticText2 = NewLabel(inner, Panel::ID_STATICTEXT2, "ID_STATICTEXT2", _("Number of end flags"));
    flagsSizer->Add(panel->StaticText2, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    panel->SpinCtrlEndFlags = NewSpin(inner, Panel::ID_SPINCTRLENDFLAGS, "ID_SPINCTRLENDFLAGS", kFlagCountMin,
                                      kFlagCountMax, kFlagCountDefault);
    flagsSizer->Add(panel->SpinCtrlEndFlags, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    // The grid fills its row; centred as well, it would keep its own height
    // (see NewFlexGrid).
    innerSizer->Add(flagsSizer, 1, wxALL | wxEXPAND, 5);

    panel->CheckBoxCtrlByte = NewCheckBox(inner, Panel::ID_CHECKBOXCTRLBYTE, "ID_CHECKBOXCTRLBYTE",
                                          _("Insert extra frame/control byte"));
    innerSizer->Add(panel->CheckBoxCtrlByte, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    // The position of an item in the list is the value that gets stored, so reordering kNrzItems
    // would change what saved words mean. The same holds for kNoDataItems below.
    panel->ChoiceNrz = NewChoice(inner, Panel::ID_CHOICENRZ, "ID_CHOICENRZ", kNrzItems, 0);
    innerSizer->Add(panel->ChoiceNrz, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    panel->CheckBoxBitStuffing =
        NewCheckBox(inner, Panel::ID_CHECKBOXBITSTUFFING, "ID_CHECKBOXBITSTUFFING", _("No bit stuffing"));
    innerSizer->Add(panel->CheckBoxBitStuffing, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    panel->ChoiceNoData = NewChoice(inner, Panel::ID_CHOICENODATA, "ID_CHOICENODATA", kNoDataItems, 0);
    innerSizer->Add(panel->ChoiceNoData, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
}

template <class Panel>
void ShowS2Framing(Panel* panel, uint16_t params)
{
    const S2Framing framing = S2FramingOf(params);
    ShowInSpin(panel->SpinCtrlStartFlags, framing.startFlags);
    ShowInSpin(panel->SpinCtrlEndFlags, framing.endFlags);
    panel->CheckBoxCtrlByte->SetValue(framing.extraControlByte);
    SelectStoredIndex(panel->ChoiceNrz, framing.nrz);
    panel->CheckBoxBitStuffing->SetValue(framing.noBitStuffing);
    SelectStoredIndex(panel->ChoiceNoData, framing.noData);
}

// Reads the controls without changing them or any parameter word. A list with nothing selected
// gives wxNOT_FOUND (-1), which goes into the result as it is.
template <class Panel>
S2Framing ChosenS2Framing(const Panel* panel)
{
    S2Framing framing;
    framing.startFlags = panel->SpinCtrlStartFlags->GetValue();
    framing.endFlags = panel->SpinCtrlEndFlags->GetValue();
    framing.extraControlByte = panel->CheckBoxCtrlByte->GetValue();
    framing.nrz = panel->ChoiceNrz->GetSelection();
    framing.noBitStuffing = panel->CheckBoxBitStuffing->GetValue();
    framing.noData = panel->ChoiceNoData->GetSelection();
    return framing;
}

#endif

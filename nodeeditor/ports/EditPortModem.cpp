/*
 * Edits the modem settings of a node record through choices, spin controls and check boxes. The
 * constructor builds the controls with initial values, LoadFromNode replaces those from a record
 * that is already a modem node, and SaveToNode writes them back as one flag word and two single
 * bytes. The flag word is unpacked into ModemFlags and packed again, with mode and attenuation
 * translated between stored codes and list positions through the same coded tables that fill the
 * lists. Nothing the user changes reaches the record until SaveToNode runs.
 */
#include "nodeeditor/ports/EditPortModem.h"

#include "nodeeditor/EditPanel.h"
#include "nodeeditor/PanelItems.h"
#include "nodeeditor/ports/PortChoices.h"
#include "nodeeditor/ports/SerialPortRules.h"
#include "ui/Controls.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

// The identifiers come from wxNewId during static initialisation, so they are not compile-time
// constants and cannot serve as case labels.
const long EditPortModem::ID_STATICTEXT1 = wxNewId();
const long EditPortModem::ID_CHOICEMODE = wxNewId();
const long EditPortModem::ID_STATICTEXT4 = wxNewId();
const long EditPortModem::ID_CHOICENRZ = wxNewId();
const long EditPortModem::ID_STATICTEXT2 = wxNewId();
const long EditPortModem::ID_CHOICERXATTN = wxNewId();
const long EditPortModem::ID_STATICTEXT3 = wxNewId();
const long EditPortModem::ID_CHOICETXATTN = wxNewId();
const long EditPortModem::ID_STATICTEXT5 = wxNewId();
const long EditPortModem::ID_SPINCTRLPREAMBLE = wxNewId();
const long EditPortModem::ID_STATICTEXT6 = wxNewId();
const long EditPortModem::ID_SPINCTRLPOSTAMBLE = wxNewId();
const long EditPortModem::ID_CHECKBOXCARRIER = wxNewId();
const long EditPortModem::ID_CHECKBOXPTTACTIVELOW = wxNewId();
const long EditPortModem::ID_PANEL1 = wxNewId();

// The table is empty because the page reacts to no event; the controls are simply read when
// saving.
wxBEGIN_EVENT_TABLE(EditPortModem, wxPanel)
wxEND_EVENT_TABLE()

EditPortModem::EditPortModem(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
{
    // The position and size passed in are dropped; sizers lay the page out.
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameId);
    wxFlexGridSizer* topSizer = NewFlexGrid(1, 1, {0}, {0});
    // Every control below is a child of Panel1, so it must exist before the first of them is made.
    Panel1 = CreateInnerPanel(this, ID_PANEL1);
    wxFlexGridSizer* innerSizer = NewFlexGrid(4, 1, {0}, {0, 1, 2, 3});
    wxFlexGridSizer* fieldSizer = NewFlexGrid(6, 2, {0, 1}, {0, 1});
    // The Rx and Tx lists both open at this position. Looking it up by code keeps the initial
    // attenuation the same if the table is reordered.
    const int initialAttenuation = kModemAttenuationList.IndexOf(kModemInitialAttenuation);

    StaticText1 = NewLabel(Panel1, ID_STATICTEXT1, "ID_STATICTEXT1", _("Mode"));
    // The grid has two columns and fills row by row, so each label must be added just before its
    // control.
    fieldSizer->Add(StaticText1, 1, kSerialCellFlags, 5);
    ChoiceMode = NewCodedChoice(Panel1, ID_CHOICEMODE, "ID_CHOICEMODE", kModemModeList,
                                kModemModeList.IndexOf(kModemInitialMode));
    fieldSizer->Add(ChoiceMode, 1, kSerialCellFlags, 5);
    StaticText4 = NewLabel(Panel1, ID_STATICTEXT4, "ID_STATICTEXT4", _("NRZ"));
    fieldSizer->Add(StaticText4, 1, kSerialCellFlags, 5);
    ChoiceNrz = NewChoice(Panel1, ID_CHOICENRZ, "ID_CHOICENRZ", kNrzItems, 0);
    fieldSizer->Add(ChoiceNrz, 1, kSerialCellFlags, 5);
    StaticText2 = NewLabel(Panel1, ID_STATICTEXT2, "ID_STATICTEXT2", _("Rx Attenuation"));
    fieldSizer->Add(StaticText2, 1, kSerialCellFlags, 5);
    ChoiceRxAttn =
        NewCodedChoice(Panel1, ID_CHOICERXATTN, "ID_CHOICERXATTN", kModemAttenuationList, initialAttenuation);
    fieldSizer->Add(ChoiceRxAttn, 1, kSerialCellFlags, 5);
    StaticText3 = NewLabel(Panel1, ID_STATICTEXT3, "ID_STATICTEXT3", _("Tx Attenuation"));
    fieldSizer->Add(StaticText3, 1, kSerialCellFlags, 5);
    ChoiceTxAttn =
        NewCodedChoice(Panel1, ID_CHOICETXATTN, "ID_CHOICETXATTN", kModemAttenuationList, initialAttenuation);
    fieldSizer->Add(ChoiceTxAttn, 1, kSerialCellFlags, 5);
    StaticText5 = NewLabel(Panel1, ID_STATICTEXT5, "ID_STATICTEXT5", _("Preamble (bytes)"));
    fieldSizer->Add(StaticText5, 1, kSerialCellFlags, 5);
    SpinCtrlPreamble =
        NewSpin(Panel1, ID_SPINCTRLPREAMBLE, "ID_SPINCTRLPREAMBLE", kAmbleMin, kAmbleMax, kInitialPreamble);
    fieldSizer->Add(SpinCtrlPreamble, 1, kSerialCellFlags, 5);
    StaticText6 = NewLabel(Panel1, ID_STATICTEXT6, "ID_STATICTEXT6", _("Postamble (bytes)"));
    fieldSizer->Add(StaticText6, 1, kSerialCellFlags, 5);
    SpinCtrlPostamble =
        NewSpin(Panel1, ID_SPINCTRLPOSTAMBLE, "ID_SPINCTRLPOSTAMBLE", kAmbleMin, kAmbleMax, kInitialPostamble);
    fieldSizer->Add(SpinCtrlPostamble, 1, kSerialCellFlags, 5);
    innerSizer->Add(fieldSizer, 1, wxEXPAND, 0);
    CheckBoxCarrier = NewCheckBox(Panel1, ID_CHECKBOXCARRIER, "ID_CHECKBOXCARRIER", _("Continuous Carrier"));
    innerSizer->Add(CheckBoxCarrier, 1, kSerialCellFlags, 5);
    // Ticked means reversePtt, which the label words as active high; the member's name suggests
    // the opposite.
    CheckBoxPttActiveLow =
        NewCheckBox(Panel1, ID_CHECKBOXPTTACTIVELOW, "ID_CHECKBOXPTTACTIVELOW", _("Reverse PTT (ie Active High)"));
    innerSizer->Add(CheckBoxPttActiveLow, 1, kSerialCellFlags, 5);
    FinishPanel(this, topSizer, Panel1, innerSizer, wxSizerFlags(1).Expand());
}

// The control pointers need no cleanup, since wxWidgets deletes child windows with their parent.
EditPortModem::~EditPortModem() = default;

bool EditPortModem::LoadFromNode(NodeRecord& node)
{
    // The port area of another kind holds other settings, so such a record is not read and the
    // controls keep their values. This still counts as success.
    if (node.Kind() != PORT_MODEM)
        return true;
    const ModemFlags flags = ModemFlagsOf(node.Word(NodeRecord::kModemFlags));
    // Mode and attenuations are stored as codes and need IndexOf to become list positions, while
    // the NRZ value is used as the position itself.
    SelectStoredIndex(ChoiceMode, kModemModeList.IndexOf(flags.mode));
    SelectStoredIndex(ChoiceNrz, flags.nrz);
    SelectStoredIndex(ChoiceRxAttn, kModemAttenuationList.IndexOf(flags.rxAttenuation));
    SelectStoredIndex(ChoiceTxAttn, kModemAttenuationList.IndexOf(flags.txAttenuation));
    ShowInSpin(SpinCtrlPreamble, node.bytes[NodeRecord::kPreamble]);
    ShowInSpin(SpinCtrlPostamble, node.bytes[NodeRecord::kPostamble]);
    CheckBoxCarrier->SetValue(flags.continuousCarrier);
    CheckBoxPttActiveLow->SetValue(flags.reversePtt);
    return true;
}

bool EditPortModem::SaveToNode(NodeRecord& node)
{
    node.SetKind(PORT_MODEM);
    // The old flag word serves twice: its attenuations are the fallback codes below, and the new
    // flags are merged into it rather than into a blank word.
    const uint16_t stored = node.Word(NodeRecord::kModemFlags);
    const ModemFlags before = ModemFlagsOf(stored);
    ModemFlags flags;
    // The fallback for the mode is a fixed code, whereas each attenuation falls back on the one
    // the record already had.
    flags.mode = kModemModeList.CodeAt(ChoiceMode->GetSelection(), kModemModeUnselected);
    flags.rxAttenuation =
        kModemAttenuationList.CodeAt(ChoiceRxAttn->GetSelection(), static_cast<uint8_t>(before.rxAttenuation));
    flags.txAttenuation =
        kModemAttenuationList.CodeAt(ChoiceTxAttn->GetSelection(), static_cast<uint8_t>(before.txAttenuation));
    flags.nrz = ChoiceNrz->GetSelection();
    flags.continuousCarrier = CheckBoxCarrier->GetValue();
    flags.reversePtt = CheckBoxPttActiveLow->GetValue();
    node.SetWord(NodeRecord::kModemFlags, WithModemFlags(stored, flags));
    node.bytes[NodeRecord::kPreamble] = AmbleByte(SpinCtrlPreamble->GetValue());
    node.bytes[NodeRecord::kPostamble] = AmbleByte(SpinCtrlPostamble->GetValue());
    return true;
}

/*
 * Edits one node record in a modal dialog whose notebook holds a page for the protocol, one for
 * the port and one for the slaves. Run fills the lists, builds the pages from the record, shows
 * the dialog and then writes the pages back. Choosing another protocol or port goes through
 * ReplacePage, which swaps that page alone and renews the warning about the pair. The two index
 * fields name the current entry of each panel array and must change together with the arrays,
 * since saving and the support test rely on them.
 */
#include "nodeeditor/EditNodeDialog.h"

#include "nodeeditor/EditSlaves.h"
#include "nodeeditor/PanelTable.h"
#include "ui/Layout.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

const long EditNodeDialog::ID_STATICTEXT1 = wxNewId();
const long EditNodeDialog::ID_STATICTEXT2 = wxNewId();
const long EditNodeDialog::ID_CHOICEPROTOCOL = wxNewId();
const long EditNodeDialog::ID_CHOICEPORT = wxNewId();
const long EditNodeDialog::ID_STATICTEXTWARNING = wxNewId();
const long EditNodeDialog::ID_NOTEBOOK = wxNewId();
const long EditNodeDialog::ID_BUTTONOK = wxNewId();
const long EditNodeDialog::ID_BUTTONCANCEL = wxNewId();
const long EditNodeDialog::ID_PANEL1 = wxNewId();

wxBEGIN_EVENT_TABLE(EditNodeDialog, wxDialog)
wxEND_EVENT_TABLE()

namespace {

// The code with which the OK button ends the modal loop; Cancel ends it
// with 0 and the title bar's close box with wxID_CANCEL.
const int kAccepted = 1;

}  // namespace

// The ID, position and size passed in are ignored. The lists stay empty and the notebook has no
// pages until Run.
EditNodeDialog::EditNodeDialog(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : protocolPanels(),
      portPanels(),
      slavesPanel(nullptr),
      protocolIndex(0),
      portIndex(0),
      record(nullptr)
{
    Create(parent, wxID_ANY, _("Edit Node"), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "wxID_ANY");
    SetClientSize(FromDIP(wxSize(389, 367)));
    wxFlexGridSizer* dialogSizer = NewFlexGrid(1, 1, {0}, {0});
    Panel1 = CreateInnerPanel(this, ID_PANEL1);
    wxFlexGridSizer* innerSizer = NewFlexGrid(1, 2, {0}, {0});
    wxFlexGridSizer* leftSizer = NewFlexGrid(3, 1, {0}, {2});
    wxFlexGridSizer* choiceSizer = NewFlexGrid(2, 2, {0, 1}, {});

    StaticText1 = new wxStaticText(Panel1, ID_STATICTEXT1, _("Protocol"), wxDefaultPosition, wxDefaultSize, 0,
                                   "ID_STATICTEXT1");
    choiceSizer->Add(StaticText1, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    StaticText2 = new wxStaticText(Panel1, ID_STATICTEXT2, _("Port"), wxDefaultPosition, wxDefaultSize, 0,
                                   "ID_STATICTEXT2");
    choiceSizer->Add(StaticText2, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    ChoiceProtocol = new wxChoice(Panel1, ID_CHOICEPROTOCOL, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                                  wxDefaultValidator, "ID_CHOICEPROTOCOL");
    choiceSizer->Add(ChoiceProtocol, 1, wxALL | wxEXPAND, 5);
    ChoicePort = new wxChoice(Panel1, ID_CHOICEPORT, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                              wxDefaultValidator, "ID_CHOICEPORT");
    choiceSizer->Add(ChoicePort, 1, wxALL | wxEXPAND, 5);
    leftSizer->Add(choiceSizer, 1, wxEXPAND, 0);

    // The line fills its cell; centred as well, it would keep its minimum
    // size and the toolkit would assert (see NewFlexGrid).
    StaticTextWarning = new wxStaticText(Panel1, ID_STATICTEXTWARNING, wxEmptyString, wxDefaultPosition,
                                         wxDefaultSize, 0, "ID_STATICTEXTWARNING");
    leftSizer->Add(StaticTextWarning, 1, wxALL | wxEXPAND, 5);

    wxFlexGridSizer* notebookSizer = NewFlexGrid(1, 1, {0}, {0});
    Notebook = new wxNotebook(Panel1, ID_NOTEBOOK, wxDefaultPosition, wxDefaultSize, 0, "ID_NOTEBOOK");
    SetDesignSize(Notebook, wxSize(345, 375));
    notebookSizer->Add(Notebook, 1, wxALL | wxEXPAND, 5);
    leftSizer->Add(notebookSizer, 1, wxEXPAND, 0);
    innerSizer->Add(leftSizer, 1, wxEXPAND, 0);

    wxFlexGridSizer* buttonSizer = NewFlexGrid(5, 1, {}, {});
    ButtonOK = new wxButton(Panel1, ID_BUTTONOK, _("OK"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            "ID_BUTTONOK");
    buttonSizer->Add(ButtonOK, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    ButtonCancel = new wxButton(Panel1, ID_BUTTONCANCEL, _("Cancel"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "ID_BUTTONCANCEL");
    buttonSizer->Add(ButtonCancel, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    innerSizer->Add(buttonSizer, 1, wxALL, 5);

    ApplySizer(Panel1, innerSizer);
    dialogSizer->Add(Panel1, 1, wxEXPAND, 0);
    SetSizer(dialogSizer);
    dialogSizer->SetSizeHints(this);

    Connect(ID_CHOICEPROTOCOL, wxEVT_CHOICE, wxCommandEventHandler(EditNodeDialog::OnChoiceProtocolSelect));
    Connect(ID_CHOICEPORT, wxEVT_CHOICE, wxCommandEventHandler(EditNodeDialog::OnChoicePortSelect));
    Connect(ID_BUTTONOK, wxEVT_BUTTON, wxCommandEventHandler(EditNodeDialog::OnButtonOKClick));
    Connect(ID_BUTTONCANCEL, wxEVT_BUTTON, wxCommandEventHandler(EditNodeDialog::OnButtonCancelClick));
}

EditNodeDialog::~EditNodeDialog() = default;

// Returns true only for OK, yet node is written on Cancel too, so the caller should pass a copy it
// can throw away. The parent and the last argument are unused.
bool EditNodeDialog::Run(wxWindow*, NodeRecord& node, uint8_t)
{
    // Set before the pages are made, because ReplacePage loads a new page only while there is a
    // record.
    record = &node;
    for (int i = 0; i < kProtocolChoiceCount; ++i)
        ChoiceProtocol->Append(ProtocolChoiceText(i));
    for (int i = 0; i < kPortChoiceCount; ++i)
        ChoicePort->Append(PortChoiceText(i));
    ChoiceProtocol->SetSelection(ProtocolChoiceIndex(node));
    ChoicePort->SetSelection(PortChoiceIndex(node));

    // Setting a selection in code sends no event, so the handlers are called by hand. The protocol
    // comes first because the port page's position depends on it.
    wxCommandEvent none;
    OnChoiceProtocolSelect(none);
    OnChoicePortSelect(none);
    // Added last, so it stays behind the pages that ReplacePage inserts at 0 and 1.
    slavesPanel = new EditSlaves(Notebook, -1, wxDefaultPosition, wxDefaultSize);
    Notebook->AddPage(slavesPanel, _("Slaves"), false);
    slavesPanel->LoadFromNode(node);
    if (Notebook->GetPageCount() > 0)
        Notebook->SetSelection(0);
    // Needed again because ReplacePage grew the dialog before the slaves page was there.
    GrowToPages();

    const int result = ShowModal();

    // The pages are written back whatever the user chose; only the
    // caller decides whether the copy is kept.
    if (wxPanel* panel = protocolPanels[protocolIndex])
        protocolPanelKinds[protocolIndex].save(panel, node);
    if (wxPanel* panel = portPanels[portIndex])
        portPanelKinds[portIndex].save(panel, node);
    // A protocol without slaves leaves the arrays as they are, so choosing
    // another protocol again brings them back.
    if (ChoiceRunsSlaves(protocolIndex))
        slavesPanel->SaveToNode(node);
    else
        node.bytes[NodeRecord::kSlaveCount] = 0;

    // Must follow the saving, since the pages hold the edits until then. Deleting them destroys
    // the panels, so the pointers are cleared at once, and with record null a later page change
    // cannot reach the caller's node.
    Notebook->DeleteAllPages();
    for (wxPanel*& panel : protocolPanels)
        panel = nullptr;
    for (wxPanel*& panel : portPanels)
        panel = nullptr;
    slavesPanel = nullptr;
    record = nullptr;
    return result == kAccepted;
}

bool EditNodeDialog::IsCombinationSupported() const
{
    return IsSupportedPair(protocolIndex, portIndex);
}

// Puts the page of the chosen entry at position and removes the old one. The new page goes in
// before the old one is deleted, so a refused insertion leaves the notebook, the array and the
// index as they were.
void EditNodeDialog::ReplacePage(wxChoice* choice, const PanelKind kinds[], int count, wxPanel* panels[],
                                 uint8_t& index, wxString (*title)(int), size_t position)
{
    // Without a selection this is -1, and the present page stays.
    const int chosen = choice->GetSelection();
    if (chosen < 0 || chosen >= count)
        return;
    const PanelKind& kind = kinds[chosen];
    wxPanel* panel = kind.create(Notebook);
    if (!Notebook->InsertPage(position, panel, title(chosen), false)) {
        // A refused panel belongs to no page, so it has to be destroyed here.
        panel->Destroy();
        return;
    }
    // The slot is cleared before the new panel is stored because both may be the same one: picking
    // the current entry again makes chosen equal to index, and the other order would lose the new
    // panel.
    wxPanel* replaced = panels[index];
    panels[index] = nullptr;
    panels[chosen] = panel;
    index = static_cast<uint8_t>(chosen);
    // The values come from the record, not from the page being replaced. Edits on that page go
    // with it, since pages are saved only after the dialog closes.
    if (record != nullptr)
        kind.load(panel, *record);
    if (replaced != nullptr) {
        // The insertion pushed the old page on, for example from 0 to 1, so it is looked up by its
        // pointer.
        const int at = Notebook->FindPage(replaced);
        if (at != wxNOT_FOUND)
            Notebook->DeletePage(static_cast<size_t>(at));
    }
    Notebook->SetSelection(position);
    // When Run makes the protocol page, the port index is not yet that of the node; the port call
    // that follows sets the warning anew.
    StaticTextWarning->SetLabel(IsCombinationSupported() ? wxString()
                                                         : _("This protocol/port combination is not supported"));
    GrowToPages();
}

void EditNodeDialog::GrowToPages()
{
    // The sizes the dialog and its notebook were drawn with are floors:
    // with larger text a page, the lists, the warning or the row of tabs
    // (whose titles change with the pages) need more.  A tab that does not
    // fit would be scrolled out of sight.
    wxSize minimum = Notebook->GetMinSize();
    // IncTo only enlarges, and the -1 leaves the height alone. The minimum therefore never shrinks
    // when pages with shorter titles come back.
    minimum.IncTo(wxSize(WidthShowingAllTabs(Notebook), -1));
    Notebook->SetMinSize(minimum);
    GrowToContents(Notebook);
}

void EditNodeDialog::OnChoiceProtocolSelect(wxCommandEvent&)
{
    ReplacePage(ChoiceProtocol, protocolPanelKinds, kProtocolChoiceCount, protocolPanels, protocolIndex,
                ProtocolChoiceText, 0);
}

void EditNodeDialog::OnChoicePortSelect(wxCommandEvent&)
{
    // The port page follows the protocol page, unless the notebook refused
    // that one.
    const size_t position = protocolPanels[protocolIndex] != nullptr ? 1 : 0;
    ReplacePage(ChoicePort, portPanelKinds, kPortChoiceCount, portPanels, portIndex, PortPageTitle, position);
}

void EditNodeDialog::OnButtonOKClick(wxCommandEvent&)
{
    // The warning label only informs; this test is what keeps an unsupported pair from being
    // accepted. The dialog stays open so that another can be chosen.
    if (IsCombinationSupported()) {
        EndModal(kAccepted);
        return;
    }
    wxMessageBox(_("Sorry, this protocol/port combination is not supported."), _("Varnholt Dorv Config"),
                 wxOK | wxICON_INFORMATION, nullptr);
}

void EditNodeDialog::OnButtonCancelClick(wxCommandEvent&)
{
    EndModal(0);
}

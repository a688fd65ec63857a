#ifndef VHC_NODEEDITOR_EDITNODEDIALOG_H
#define VHC_NODEEDITOR_EDITNODEDIALOG_H

#include "config/ConfigImage.h"
#include "nodeeditor/EditPanel.h"
#include "nodeeditor/NodeChoiceRules.h"

#include <wx/dialog.h>

#include <cstdint>

class EditSlaves;
class wxButton;
class wxChoice;
class wxCommandEvent;
class wxNotebook;
class wxPanel;
class wxStaticText;

// The modal editor of one node: protocol and port choice, a page of each
// one's parameters and the slave table, working on a copy of the record.
class EditNodeDialog : public wxDialog {
public:
    EditNodeDialog(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditNodeDialog();

    // Identifiers, allocated once at program start in this order.
    static const long ID_STATICTEXT1;
    static const long ID_STATICTEXT2;
    static const long ID_CHOICEPROTOCOL;
    static const long ID_CHOICEPORT;
    static const long ID_STATICTEXTWARNING;
    static const long ID_NOTEBOOK;
    static const long ID_BUTTONOK;
    static const long ID_BUTTONCANCEL;
    static const long ID_PANEL1;

    wxPanel* Panel1;
    wxStaticText* StaticText1;
    wxStaticText* StaticText2;
    wxChoice* ChoiceProtocol;
    wxChoice* ChoicePort;
    wxStaticText* StaticTextWarning;
    wxNotebook* Notebook;
    wxButton* ButtonOK;
    wxButton* ButtonCancel;

    // The panel of each class built last; null once its page is gone.
    wxPanel* protocolPanels[kProtocolChoiceCount];
    wxPanel* portPanels[kPortChoiceCount];
    EditSlaves* slavesPanel;

    // The list items whose pages stand now; they, not the choices, decide
    // what is saved and whether the pair is supported.
    uint8_t protocolIndex;
    uint8_t portIndex;

    // Edits record modally.  Whatever the user chooses, the pages are
    // written into record afterwards; true only when the user left with OK,
    // so the caller keeps the record only then.
    bool Run(wxWindow* parent, NodeRecord& record, uint8_t slot);

    bool IsCombinationSupported() const;

    void OnChoiceProtocolSelect(wxCommandEvent& event);
    void OnChoicePortSelect(wxCommandEvent& event);
    void OnButtonOKClick(wxCommandEvent& event);
    void OnButtonCancelClick(wxCommandEvent& event);

private:
    NodeRecord* record;

    // Builds the page of the item chosen in choice at the given notebook
    // position, in place of the page of the item at index.
    void ReplacePage(wxChoice* choice, const PanelKind kinds[], int count, wxPanel* panels[], uint8_t& index,
                     wxString (*title)(int), size_t position);

    // Grows the notebook and the dialog, never shrinking them, to what the
    // pages standing now need.
    void GrowToPages();

    wxDECLARE_EVENT_TABLE();
};

#endif

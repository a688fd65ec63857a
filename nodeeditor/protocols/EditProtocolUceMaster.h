/*
 * Declares a wxPanel page with a single no-data list and a fixed note; only the list's selection
 * is exchanged with the node record.
 */
#ifndef VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLUCEMASTER_H
#define VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLUCEMASTER_H

#include "config/ConfigImage.h"

#include <wx/panel.h>

class wxChoice;
class wxStaticText;

// The UCE Master page: the no-data action; slave ID 1 defines the data range.
class EditProtocolUceMaster : public wxPanel {
public:
    EditProtocolUceMaster(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditProtocolUceMaster();

    static const long ID_CHOICENODATA;
    static const long ID_STATICTEXT1;
    static const long ID_PANEL1;

    wxPanel* Panel1;
    // Set by the constructor from the shared builder's result; loading and saving both use it.
    wxChoice* ChoiceNoData;
    wxStaticText* StaticText1;

    bool LoadFromNode(NodeRecord& node);
    bool SaveToNode(NodeRecord& node);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif

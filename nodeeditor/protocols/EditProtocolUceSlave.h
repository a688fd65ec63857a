/*
 * Declares a wxPanel page with a single no-data list and a fixed note, laid out and exchanged with
 * the node record by shared helpers.
 */
#ifndef VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLUCESLAVE_H
#define VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLUCESLAVE_H

#include "config/ConfigImage.h"

#include <wx/panel.h>

class wxChoice;
class wxStaticText;

// The UCE Slave page: the no-data action; slave ID 1 defines the data range.
class EditProtocolUceSlave : public wxPanel {
public:
    EditProtocolUceSlave(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditProtocolUceSlave();

    static const long ID_CHOICENODATA;
    static const long ID_STATICTEXT2;
    static const long ID_PANEL1;

    wxPanel* Panel1;
    wxChoice* ChoiceNoData;
    // Fixed text that takes no part in loading or saving.
    wxStaticText* StaticText2;

    bool LoadFromNode(NodeRecord& node);
    bool SaveToNode(NodeRecord& node);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif

#ifndef VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLGENISYSSLAVE_H
#define VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLGENISYSSLAVE_H

#include "config/ConfigImage.h"

#include <wx/panel.h>

class wxChoice;

// The "Genisys Slave" page: the no-data action and the implementation,
// bits 2..5 of the parameter word; the rest of the word stays as the
// master or another protocol left it.
class EditProtocolGenisysSlave : public wxPanel {
public:
    EditProtocolGenisysSlave(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditProtocolGenisysSlave();

    static const long ID_CHOICENODATA;
    static const long ID_CHOICE2;
    static const long ID_PANEL1;

    wxPanel* Panel1;
    wxChoice* ChoiceNoData;
    wxChoice* Choice2;

    bool LoadFromNode(NodeRecord& node);
    bool SaveToNode(NodeRecord& node);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif

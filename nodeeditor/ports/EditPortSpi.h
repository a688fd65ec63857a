#ifndef VHC_NODEEDITOR_PORTS_EDITPORTSPI_H
#define VHC_NODEEDITOR_PORTS_EDITPORTSPI_H

#include "config/ConfigImage.h"

#include <wx/panel.h>

class wxStaticText;

// The port page of a node on the SPI port, which has no parameters: the
// page only says so, and saving sets the port kind.
class EditPortSpi : public wxPanel {
public:
    EditPortSpi(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditPortSpi();

    static const long ID_STATICTEXT1;
    static const long ID_PANEL1;

    wxPanel* Panel1;
    wxStaticText* StaticText1;

    bool LoadFromNode(NodeRecord& node);
    bool SaveToNode(NodeRecord& node);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif

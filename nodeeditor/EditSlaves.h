#ifndef VHC_NODEEDITOR_EDITSLAVES_H
#define VHC_NODEEDITOR_EDITSLAVES_H

#include "config/ConfigImage.h"

#include <wx/panel.h>

class wxGrid;
class wxGridEvent;

// The node editor's "Slaves" page: one grid column per slave with its ID
// and its read and write ranges of the device's data memory.
class EditSlaves : public wxPanel {
public:
    EditSlaves(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditSlaves();

    static const long ID_GRIDSLAVES;
    static const long ID_PANEL1;

    wxGrid* GridSlaves;
    wxPanel* Panel1;

    // Fills the grid from any record, whatever its protocol and port.
    bool LoadFromNode(NodeRecord& node);
    bool SaveToNode(NodeRecord& node);

    void OnGridSlavesCellChange(wxGridEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif

/*
 * Declares the panel for asynchronous serial settings, which moves values between its three lists
 * and a node record on request and holds no record itself.
 */
#ifndef VHC_NODEEDITOR_PORTS_EDITPORTUART_H
#define VHC_NODEEDITOR_PORTS_EDITPORTUART_H

#include "config/ConfigImage.h"

#include <wx/panel.h>

class wxChoice;
class wxStaticText;

// The node editor's "Serial Async" page: COM port, baud rate and
// character format of an asynchronous serial port.
class EditPortUart : public wxPanel {
public:
    EditPortUart(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditPortUart();

    static const long ID_STATICTEXT2;
    static const long ID_CHOICECOMPORT;
    static const long ID_STATICTEXT3;
    static const long ID_CHOICEBAUD;
    static const long ID_STATICTEXT4;
    static const long ID_CHOICEFORMAT;
    static const long ID_PANEL1;

    // Owned by the wx window tree, not by these pointers.
    wxPanel* Panel1;
    wxStaticText* StaticText2;
    wxChoice* ChoiceComPort;
    wxStaticText* StaticText3;
    wxChoice* ChoiceBaud;
    wxStaticText* StaticText4;
    wxChoice* ChoiceFormat;

    bool LoadFromNode(NodeRecord& node);
    // Sets the kind to asynchronous serial, then stores all three selections.
    bool SaveToNode(NodeRecord& node);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif

/*
 * Declares a wxPanel page with one text box for the fill byte; LoadFromNode and SaveToNode move
 * the value between that box and a record passed by reference.
 */
#ifndef VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLNULL_H
#define VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLNULL_H

#include "config/ConfigImage.h"

#include <wx/panel.h>

class wxStaticText;
class wxTextCtrl;

// The Null page: the fill data byte, typed in hexadecimal.
class EditProtocolNull : public wxPanel {
public:
    EditProtocolNull(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditProtocolNull();

    static const long ID_STATICTEXT1;
    static const long ID_TEXTCTRLFILL;
    static const long ID_STATICTEXT3;
    static const long ID_STATICTEXT2;
    static const long ID_PANEL1;

    // The window tree owns the controls, so these raw pointers are not deleted by the page.
    wxPanel* Panel1;
    wxStaticText* StaticText1;
    wxTextCtrl* TextCtrlFill;
    wxStaticText* StaticText3;
    wxStaticText* StaticText2;

    bool LoadFromNode(NodeRecord& node);
    bool SaveToNode(NodeRecord& node);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif

/*
 * Declares the panel for synchronous serial settings. LoadFromNode copies a record into the
 * controls and SaveToNode copies the controls into a record; the panel itself keeps no record
 * between the two calls.
 */
#ifndef VHC_NODEEDITOR_PORTS_EDITPORTSYNC_H
#define VHC_NODEEDITOR_PORTS_EDITPORTSYNC_H

#include "config/ConfigImage.h"

#include <wx/panel.h>

class wxCheckBox;
class wxChoice;
class wxStaticText;

// The node editor's "Serial Sync" page: COM port, baud rate, clock mode,
// CTS, idle sync flags and NRZ encoding of a synchronous serial port.
class EditPortSync : public wxPanel {
public:
    EditPortSync(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditPortSync();

    // Run-time values from wxNewId, shared by all instances of the page.
    static const long ID_STATICTEXT2;
    static const long ID_CHOICECOMPORT;
    static const long ID_STATICTEXT3;
    static const long ID_CHOICEBAUD;
    static const long ID_STATICTEXT4;
    static const long ID_CHOICEMODE;
    static const long ID_CHECKBOXUSECTS;
    static const long ID_CHECKBOX1SENDIDLE7E;
    static const long ID_STATICTEXT1;
    static const long ID_CHOICENRZ;
    static const long ID_PANEL1;

    // Child windows are deleted by wxWidgets along with the panel, so these pointers do not own
    // them.
    wxPanel* Panel1;
    wxStaticText* StaticText2;
    wxChoice* ChoiceComPort;
    wxStaticText* StaticText3;
    wxChoice* ChoiceBaud;
    wxStaticText* StaticText4;
    wxChoice* ChoiceMode;
    wxCheckBox* CheckBoxUseCts;
    wxCheckBox* CheckBox1SendIdle7E;
    wxStaticText* StaticText1;
    wxChoice* ChoiceNrz;

    bool LoadFromNode(NodeRecord& node);
    // Sets the record's kind to synchronous serial before storing the settings.
    bool SaveToNode(NodeRecord& node);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif

#ifndef VHC_APP_CONFIGFRAME_H
#define VHC_APP_CONFIGFRAME_H

#include "app/FrameRules.h"

#include <wx/frame.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>

class ConfigData;
class wxButton;
class wxCheckBox;
class wxCommandEvent;
class wxCloseEvent;
class wxConfigBase;
class wxContextMenuEvent;
class wxGrid;
class wxGridEvent;
class wxPanel;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticText;
class wxStatusBar;
class wxTextCtrl;

// The application's one main window.
class ConfigFrame : public wxFrame {
public:
    ConfigFrame(wxWindow* parent, wxWindowID id = -1);
    virtual ~ConfigFrame();

    // Identifiers, allocated once at program start in this order.
    static const long ID_STATICTEXT8;
    static const long ID_DEVICEIPADDRESS;
    static const long ID_STATICTEXT9;
    static const long ID_DEVICEPORT;
    static const long ID_BUTTON3;
    static const long ID_BUTTON1;
    static const long ID_BUTTON2;
    static const long ID_STATICTEXT11;
    static const long ID_BUTTON5;
    static const long ID_BUTTON4;
    static const long ID_DEVICEIDTEXT;
    static const long ID_CHECKBOX1;
    static const long ID_STATICTEXT7;
    static const long ID_SPINCTRLDATAAGE;
    static const long ID_STATICTEXT1;
    static const long ID_STATICTEXT3;
    static const long ID_SPINCTRLSDLOGLEVEL;
    static const long ID_TEXTCTRLLOGTEXT;
    static const long ID_STATICTEXT12;
    static const long ID_SPINCTRLLOGAGE;
    static const long ID_STATICTEXT13;
    static const long ID_STATICTEXT2;
    static const long ID_TEXTCTRL1;
    static const long ID_STATICTEXT4;
    static const long ID_TEXTCTRL2;
    static const long ID_STATICTEXT5;
    static const long ID_TEXTCTRL3;
    static const long ID_STATICTEXT6;
    static const long ID_TEXTCTRL4;
    static const long ID_STATICTEXT10;
    static const long ID_TEXTCTRL6;
    static const long ID_NODESGRID;
    static const long ID_GRIDMEMORY;
    static const long ID_PANEL1;
    static const long ID_MENUITEMOPEN;
    static const long ID_MENUITEMSAVE;
    static const long ID_MENUITEMSAVEAS;
    static const long ID_MENUITEMCLOSE;
    static const long ID_MENUITEMDEFAULTS;
    static const long ID_MENUITEMQUIT;
    static const long ID_MENUITEMID;
    static const long ID_MENUITEMREAD;
    static const long ID_MENUITEMWRITE;
    static const long ID_MENUITEMSETCLOCK;
    static const long ID_MENUITEMREBOOT;
    static const long ID_MENUITEMFIND;
    static const long ID_MENUITEMADDNODE;
    static const long ID_MENUITEMEDITNODE;
    static const long ID_MENUITEMDELETENODE;
    static const long ID_MENUITEMABOUT;
    static const long ID_MENUITEMHELP;
    static const long ID_STATUSBAR;

    // Controls, named after their identifiers.
    wxStaticText* StaticText8;
    wxTextCtrl* DeviceIpAddress;
    wxStaticText* StaticText9;
    wxTextCtrl* DevicePort;
    wxButton* Button3;
    wxButton* Button1;
    wxButton* Button2;
    wxStaticText* StaticText11;
    wxButton* Button5;
    wxButton* Button4;
    wxTextCtrl* DeviceIdText;
    wxCheckBox* CheckBox1;
    wxStaticText* StaticText7;
    wxSpinCtrl* SpinCtrlDataAge;
    wxStaticText* StaticText1;
    wxStaticText* StaticText3;
    wxSpinCtrl* SpinCtrlSdLogLevel;
    wxTextCtrl* TextCtrlLogText;
    wxStaticText* StaticText12;
    wxSpinCtrl* SpinCtrlLogAge;
    wxStaticText* StaticText13;
    wxStaticText* StaticText2;
    wxTextCtrl* TextCtrl1;
    wxStaticText* StaticText4;
    wxTextCtrl* TextCtrl2;
    wxStaticText* StaticText5;
    wxTextCtrl* TextCtrl3;
    wxStaticText* StaticText6;
    wxTextCtrl* TextCtrl4;
    wxStaticText* StaticText10;
    wxTextCtrl* TextCtrl6;
    wxGrid* NodesGrid;
    wxGrid* GridMemory;
    wxPanel* Panel1;
    wxStatusBar* StatusBar1;

    wxConfigBase* settingsStore;
    ConfigData* configData;
    bool macEditing;
    // The settings controls as the window last showed the image, emptied
    // them after a failed read, or copied them into the image; what
    // differs now is the user's edit, which only a save would keep.
    SettingsControlState shownSettings;
    // True while a device command runs; a second one, and every command
    // that changes the image or opens a window, is refused meanwhile.
    bool deviceBusy = false;
    // A close request that came while a device command was running: the
    // window goes once the command has returned.
    bool closeAfterDeviceCommand = false;

    // Seams for tests: the file selector and the key-state query.  They
    // default to the toolkit's own (wxFileDialog, wxGetKeyState).  The
    // selector gives the chosen path, empty when the user cancelled, and
    // the index of the filter that was chosen at the end.
    std::function<wxString(const wxString& caption, const wxString& directory, const wxString& extension,
                           const wxString& wildcard, int flags, int& filterIndex)>
        chooseFile;
    std::function<bool(int key)> isKeyDown;

    // Display and transfer.
    void RefreshDisplay();
    void ClearDisplay(uint8_t flags);
    void UpdateLogLevelText(wxSpinEvent& event);
    void UpdateTitle();
    void StoreGeneralSettings();
    bool ApplyIpSettings();
    // StoreGeneralSettings, then ApplyIpSettings: the copy that Write, Save
    // and Save as run first.  False when the IP texts were refused.
    bool CopySettingsIntoImage();
    SettingsControlState SettingsControlsNow() const;
    bool SettingsEditedSinceShown() const;

    // File commands.
    void OpenFile(wxCommandEvent& event);
    void SaveFile(wxCommandEvent& event);
    void SaveFileAs(wxCommandEvent& event);
    void CloseFile(wxCommandEvent& event);
    void LoadDefaults(wxCommandEvent& event);
    void QuitApplication(wxCommandEvent& event);
    void CloseWindow(wxCloseEvent& event);
    void LoadFile(const wxString& path);

    // Device commands.
    void RequestDeviceId(wxCommandEvent& event);
    void ReadDevice(wxCommandEvent& event);
    void WriteDevice(wxCommandEvent& event);
    void SetDeviceClock(wxCommandEvent& event);
    void RebootDevice(wxCommandEvent& event);

    // Node commands and pop-up menus.
    void AppendNode(wxCommandEvent& event);
    void EditCurrentNode(wxCommandEvent& event);
    void DeleteCurrentNode(wxCommandEvent& event);
    void EditClickedNode(wxGridEvent& event);
    void ShowContextMenu(wxContextMenuEvent& event);
    void ShowNodeMenu(wxGridEvent& event);
    void SelectNodeCell(int row, int column);

    // Help and discovery.
    void ShowAbout(wxCommandEvent& event);
    void OpenManual(wxCommandEvent& event);
    void ShowFindDevices(wxCommandEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif

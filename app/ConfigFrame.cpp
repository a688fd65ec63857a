// Construction, layout, menus, bindings and lifetime of the main window.
#include "app/ConfigFrame.h"

#include "app/FrameRules.h"
#include "config/ConfigData.h"
#include "ui/Controls.h"
#include "ui/FileSelector.h"
#include "ui/Layout.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/config.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/icon.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstddef>
#include <cstdint>

// wxNewId gives each value at run time, so these identifiers cannot serve as case labels. Code in
// another source file that reads one during its own static initialisation may still find zero.
const long ConfigFrame::ID_STATICTEXT8 = wxNewId();
const long ConfigFrame::ID_DEVICEIPADDRESS = wxNewId();
const long ConfigFrame::ID_STATICTEXT9 = wxNewId();
const long ConfigFrame::ID_DEVICEPORT = wxNewId();
const long ConfigFrame::ID_BUTTON3 = wxNewId();
const long ConfigFrame::ID_BUTTON1 = wxNewId();
const long ConfigFrame::ID_BUTTON2 = wxNewId();
const long ConfigFrame::ID_STATICTEXT11 = wxNewId();
const long ConfigFrame::ID_BUTTON5 = wxNewId();
const long ConfigFrame::ID_BUTTON4 = wxNewId();
const long ConfigFrame::ID_DEVICEIDTEXT = wxNewId();
const long ConfigFrame::ID_CHECKBOX1 = wxNewId();
const long ConfigFrame::ID_STATICTEXT7 = wxNewId();
const long ConfigFrame::ID_SPINCTRLDATAAGE = wxNewId();
const long ConfigFrame::ID_STATICTEXT1 = wxNewId();
const long ConfigFrame::ID_STATICTEXT3 = wxNewId();
const long ConfigFrame::ID_SPINCTRLSDLOGLEVEL = wxNewId();
const long ConfigFrame::ID_TEXTCTRLLOGTEXT = wxNewId();
const long ConfigFrame::ID_STATICTEXT12 = wxNewId();
const long ConfigFrame::ID_SPINCTRLLOGAGE = wxNewId();
const long ConfigFrame::ID_STATICTEXT13 = wxNewId();
const long ConfigFrame::ID_STATICTEXT2 = wxNewId();
const long ConfigFrame::ID_TEXTCTRL1 = wxNewId();
const long ConfigFrame::ID_STATICTEXT4 = wxNewId();
const long ConfigFrame::ID_TEXTCTRL2 = wxNewId();
const long ConfigFrame::ID_STATICTEXT5 = wxNewId();
const long ConfigFrame::ID_TEXTCTRL3 = wxNewId();
const long ConfigFrame::ID_STATICTEXT6 = wxNewId();
const long ConfigFrame::ID_TEXTCTRL4 = wxNewId();
const long ConfigFrame::ID_STATICTEXT10 = wxNewId();
const long ConfigFrame::ID_TEXTCTRL6 = wxNewId();
const long ConfigFrame::ID_NODESGRID = wxNewId();
const long ConfigFrame::ID_GRIDMEMORY = wxNewId();
const long ConfigFrame::ID_PANEL1 = wxNewId();
const long ConfigFrame::ID_MENUITEMOPEN = wxNewId();
const long ConfigFrame::ID_MENUITEMSAVE = wxNewId();
const long ConfigFrame::ID_MENUITEMSAVEAS = wxNewId();
const long ConfigFrame::ID_MENUITEMCLOSE = wxNewId();
const long ConfigFrame::ID_MENUITEMDEFAULTS = wxNewId();
const long ConfigFrame::ID_MENUITEMQUIT = wxNewId();
const long ConfigFrame::ID_MENUITEMID = wxNewId();
const long ConfigFrame::ID_MENUITEMREAD = wxNewId();
const long ConfigFrame::ID_MENUITEMWRITE = wxNewId();
const long ConfigFrame::ID_MENUITEMSETCLOCK = wxNewId();
const long ConfigFrame::ID_MENUITEMREBOOT = wxNewId();
const long ConfigFrame::ID_MENUITEMFIND = wxNewId();
const long ConfigFrame::ID_MENUITEMADDNODE = wxNewId();
const long ConfigFrame::ID_MENUITEMEDITNODE = wxNewId();
const long ConfigFrame::ID_MENUITEMDELETENODE = wxNewId();
const long ConfigFrame::ID_MENUITEMABOUT = wxNewId();
const long ConfigFrame::ID_MENUITEMHELP = wxNewId();
const long ConfigFrame::ID_STATUSBAR = wxNewId();

// Context-menu events climb from a child window to its parents until one handles them, so a right
// click that a control leaves alone arrives here. This is the one static binding; the constructor
// makes the others with Connect.
wxBEGIN_EVENT_TABLE(ConfigFrame, wxFrame)
    EVT_CONTEXT_MENU(ConfigFrame::ShowContextMenu)
wxEND_EVENT_TABLE()

namespace {

// The menu bar, menu by menu in order.  An entry without an identifier
// is a separator; an entry with a title and no identifier starts a menu.
// The pop-up menus reuse these identifiers, so every command has one
// handler whichever way it is given.
struct MenuEntry {
    // Decides which of the other fields count: kItem needs an id and a handler, kMenu uses the
    // label alone, and kSeparator uses none of them.
    enum Kind { kMenu, kItem, kSeparator } kind;
    // Holds the address because the identifier gets its value at run time. BuildMenuBar and the
    // constructor's binding loop dereference it for kItem rows without a check, so it must not be
    // null there.
    const long* id;
    // Untranslated: wxTRANSLATE only marks the text for the catalogue, and the lookup happens when
    // BuildMenuBar runs. What follows a tab is the keyboard shortcut, so a translation has to keep
    // that part intact.
    const char* label;
    // The status bar shows this while the item is highlighted. Null is allowed and becomes an
    // empty help text.
    const char* help;
    // The constructor connects this to wxEVT_MENU for the row's identifier. The table stands
    // outside the class, so the members it names have to be public.
    wxObjectEventFunction handler;
};

// One row here both shows a command and binds its handler. The first row has to be a kMenu,
// because BuildMenuBar adds items and separators to the menu opened last and does not check that
// there is one.
const MenuEntry kMenuTable[] = {
    {MenuEntry::kMenu, nullptr, wxTRANSLATE("&File"), nullptr, nullptr},
    {MenuEntry::kItem, &ConfigFrame::ID_MENUITEMOPEN, wxTRANSLATE("&Open...\tCtrl-O"), wxTRANSLATE("Open a file"),
     wxCommandEventHandler(ConfigFrame::OpenFile)},
    {MenuEntry::kItem, &ConfigFrame::ID_MENUITEMSAVE, wxTRANSLATE("&Save\tCtrl-S"),
     wxTRANSLATE("Save the current data"), wxCommandEventHandler(ConfigFrame::SaveFile)},
    {MenuEntry::kItem, &ConfigFrame::ID_MENUITEMSAVEAS, wxTRANSLATE("Save &as..."),
     wxTRANSLATE("Save current data to new file"), wxCommandEventHandler(ConfigFrame::SaveFileAs)},
    {MenuEntry::kItem, &ConfigFrame::ID_MENUITEMCLOSE, wxTRANSLATE("&Close"), nullptr, wxCommandEventHandler(ConfigFrame::CloseFile)},
    {MenuEntry::kSeparator, nullptr, nullptr, nullptr, nullptr},
    {MenuEntry::kItem, &ConfigFrame::ID_MENUITEMDEFAULTS, wxTRANSLATE("&Defaults"),
     wxTRANSLATE("Set current data to defaults"), wxCommandEventHandler(ConfigFrame::LoadDefaults)},
    {MenuEntry::kSeparator, nullptr, nullptr, nullptr, nullptr},
    {MenuEntry::kItem, &ConfigFrame::ID_MENUITEMQUIT, wxTRANSLATE("Quit\tAlt-F4"), wxTRANSLATE("Quit the application"),
     wxCommandEventHandler(ConfigFrame::QuitApplication)},
    {MenuEntry::kMenu, nullptr, wxTRANSLATE("&Device"), nullptr, nullptr},
    {MenuEntry::kItem, &ConfigFrame::ID_MENUITEMID, wxTRANSLATE("&ID"), nullptr, wxCommandEventHandler(ConfigFrame::RequestDeviceId)},
    {MenuEntry::kItem, &ConfigFrame::ID_MENUITEMREAD, wxTRANSLATE("&Read"), wxTRANSLATE("Read data from a device"),
     wxCommandEventHandler(ConfigFrame::ReadDevice)},
    {MenuEntry::kItem, &ConfigFrame::ID_MENUITEMWRITE, wxTRANSLATE("&Write"), wxTRANSLATE("Write data to a device"),
     wxCommandEventHandler(ConfigFrame::WriteDevice)},
    {MenuEntry::kItem, &ConfigFrame::ID_MENUITEMSETCLOCK, wxTRANSLATE("Set &clock"),
     wxTRANSLATE("Set the device clock to PC time"), wxCommandEventHandler(ConfigFrame::SetDeviceClock)},
    {MenuEntry::kItem, &ConfigFrame::ID_MENUITEMREBOOT, wxTRANSLATE("Re&boot"), nullptr, wxCommandEventHandler(ConfigFrame::RebootDevice)},
    {MenuEntry::kSeparator, nullptr, nullptr, nullptr, nullptr},
    {MenuEntry::kItem, &ConfigFrame::ID_MENUITEMFIND, wxTRANSLATE("&Find..."), wxTRANSLATE("Find and list devices"),
     wxCommandEventHandler(ConfigFrame::ShowFindDevices)},
    {MenuEntry::kMenu, nullptr, wxTRANSLATE("&Node"), nullptr, nullptr},
    {MenuEntry::kItem, &ConfigFrame::ID_MENUITEMADDNODE, wxTRANSLATE("&Add"), wxTRANSLATE("Add a node"),
     wxCommandEventHandler(ConfigFrame::AppendNode)},
    {MenuEntry::kItem, &ConfigFrame::ID_MENUITEMEDITNODE, wxTRANSLATE("&Edit..."), wxTRANSLATE("Edit a node"),
     wxCommandEventHandler(ConfigFrame::EditCurrentNode)},
    {MenuEntry::kItem, &ConfigFrame::ID_MENUITEMDELETENODE, wxTRANSLATE("&Delete"),
     wxTRANSLATE("Delete a node (deletes node 1 if no other node/cell is highlighted)"),
     wxCommandEventHandler(ConfigFrame::DeleteCurrentNode)},
    {MenuEntry::kMenu, nullptr, wxTRANSLATE("&Help"), nullptr, nullptr},
    {MenuEntry::kItem, &ConfigFrame::ID_MENUITEMABOUT, wxTRANSLATE("&About..."),
     wxTRANSLATE("Show info about this application"), wxCommandEventHandler(ConfigFrame::ShowAbout)},
    {MenuEntry::kItem, &ConfigFrame::ID_MENUITEMHELP, wxTRANSLATE("&Help...\tF1"),
     wxTRANSLATE("Launch the help documentation"), wxCommandEventHandler(ConfigFrame::OpenManual)},
};

// Lets the tables leave a text out: null gives an empty string and never reaches wxGetTranslation.
wxString Translated(const char* text)
{
    return text != nullptr ? wxGetTranslation(text) : wxString();
}

// Walks the table once, holding one open menu and its title. A menu joins the bar only when the
// next one starts or the table ends: "File" is appended on reaching the "Device" row, and "Help"
// after the loop. The bar takes ownership of its menus, and the caller takes the bar.
wxMenuBar* BuildMenuBar()
{
    wxMenuBar* bar = new wxMenuBar();
    wxMenu* menu = nullptr;
    wxString title;
    for (const MenuEntry& entry : kMenuTable) {
        switch (entry.kind) {
        case MenuEntry::kMenu:
            // Null only at the first kMenu row. The finished menu must be appended before menu and
            // title are overwritten, or it would be lost.
            if (menu != nullptr)
                bar->Append(menu, title);
            menu = new wxMenu();
            title = Translated(entry.label);
            break;
        case MenuEntry::kItem:
            // The menu owns the item from here on. The label still contains its tab and shortcut,
            // which wxWidgets turns into an accelerator.
            menu->Append(new wxMenuItem(menu, *entry.id, Translated(entry.label), Translated(entry.help),
                                        wxITEM_NORMAL));
            break;
        case MenuEntry::kSeparator:
            menu->AppendSeparator();
            break;
        }
    }
    // The last menu has no following kMenu row to close it, so it is appended here. An empty table
    // would leave menu null and give an empty bar.
    if (menu != nullptr)
        bar->Append(menu, title);
    return bar;
}

// How the window's items sit in their cells: one that fills its cell, one
// kept at its minimum size in the middle of it, and one kept at the left.
constexpr int kFill = wxEXPAND;
// Without wxEXPAND an item keeps its minimum size, and each flag centres it in one direction only,
// so both are needed.
constexpr int kCentre = wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL;
constexpr int kLeft = wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL;

// Call this once for a new grid and before setting labels: CreateGrid makes the table that holds
// them, and wxGrid accepts only one such call.
void CreateReadOnlyGrid(wxGrid* grid, int rows, int columns)
{
    grid->CreateGrid(rows, columns, wxGrid::wxGridSelectCells);
    // This stops editing by the user only; code can still set cell values.
    grid->EnableEditing(false);
    grid->EnableGridLines(true);
    UseGridFontForCells(grid);
}

// The cells each grid shows at normal text when the window opens at its
// first size: the grid's design width, and the height the settings column
// gives it, less its labels.  Larger text widens and heightens the labels,
// and the grid grows by as much instead of hiding these.
const wxSize kNodeCellsInView(287, 265);
const wxSize kMemoryCellsInView(135, 215);

// The log level's word field shows every level's word whole, whatever the
// size of the text.
wxString WidestLogLevelWord(const wxWindow* field)
{
    // Starts as the empty string, which has no width, so the first word with any width replaces
    // it. On equal widths the earlier word stays.
    wxString widest;
    wxString word;
    // LogLevelWord's false result is the only end of this loop, so it has to refuse the first
    // level past the last one. A new level is then measured here without a change.
    for (long level = 0; LogLevelWord(level, word); ++level) {
        if (field->GetTextExtent(word).x > field->GetTextExtent(widest).x)
            widest = word;
    }
    return widest;
}

}  // namespace

// The unnamed identifier argument is ignored, and Create is given wxID_ANY. The native window
// exists only after Create, so controls cannot be made earlier. From there the order matters:
// controls and sizers, bars, first fit, bindings, grid labels, growth to the final contents, saved
// placement, and last the ConfigData object and its first display. Until that last step configData
// is null, so nothing before it may use it.
ConfigFrame::ConfigFrame(wxWindow* parent, wxWindowID)
    : settingsStore(nullptr),
      configData(nullptr),
      macEditing(false)
{
    // The toolkit's selector does not tell which filter was chosen, and on
    // GTK it returns a name as typed, without the default extension: Save
    // as needs the filter to add that extension itself.
    chooseFile = [](const wxString& caption, const wxString& directory, const wxString&, const wxString& wildcard,
                    int flags, int& filterIndex) {
        // The unnamed third parameter, the extension, is not used here, and the dialog starts
        // without a suggested file name.
        wxFileDialog dialog(nullptr, caption, directory, wxEmptyString, wildcard, flags);
        if (ShowFileSelector(dialog) != wxID_OK)
            return wxString();
        // Written only after the user confirmed. On cancel the caller's filterIndex keeps its old
        // value and the empty path is the sign to stop.
        filterIndex = dialog.GetFilterIndex();
        return dialog.GetPath();
    };
    // Asks for the key's state at the moment of the call, not at the time of an event. The plain
    // int spares a replacement from knowing wxKeyCode.
    isKeyDown = [](int key) { return wxGetKeyState(static_cast<wxKeyCode>(key)); };

    // The base class was default-constructed, so this call is what makes the real window.
    Create(parent, wxID_ANY, _("Tolvane Varnholt Dorv Configuration Utility"), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_FRAME_STYLE, "wxID_ANY");

    wxFlexGridSizer* frameSizer = NewFlexGrid(0, 2, {0}, {0});
    // Parent of all the controls below, which are destroyed with it and need no delete.
    // wxTAB_TRAVERSAL lets Tab move between them, in the order they are created, so moving a
    // creation line also changes the Tab order.
    Panel1 = new wxPanel(this, ID_PANEL1, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
    // Of the two columns only number 1, the tables, is listed as growing, so a wider window leaves
    // column 0 with the settings at its width. The single row takes the extra height.
    wxFlexGridSizer* panelSizer = NewFlexGrid(1, 2, {1}, {0});

    // Left column: the three settings boxes, which keep their size.
    wxFlexGridSizer* leftColumn = NewFlexGrid(3, 1, {}, {});

    wxStaticBoxSizer* deviceBox = new wxStaticBoxSizer(wxHORIZONTAL, Panel1, _("Current Device"));
    wxFlexGridSizer* deviceRows = NewFlexGrid(3, 1, {0}, {});
    wxFlexGridSizer* addressRow = NewFlexGrid(1, 4, {0, 1, 2, 3}, {});
    StaticText8 = NewLabel(Panel1, ID_STATICTEXT8, "ID_STATICTEXT8", _("IP Address"));
    addressRow->Add(StaticText8, 1, wxALL | kCentre, 5);
    DeviceIpAddress =
        NewAddressText(Panel1, ID_DEVICEIPADDRESS, "ID_DEVICEIPADDRESS", _("192.168.1.1"), wxSize(105, 25));
    addressRow->Add(DeviceIpAddress, 1, wxALL | kCentre, 5);
    StaticText9 = NewLabel(Panel1, ID_STATICTEXT9, "ID_STATICTEXT9", _("Port"));
    addressRow->Add(StaticText9, 1, wxALL | kCentre, 5);
    // Wide enough for the highest port, whatever size the desktop gives
    // its text.
    DevicePort = NewText(Panel1, ID_DEVICEPORT, "ID_DEVICEPORT", _("23"), wxSize(48, 25), 0,
                         wxString::Format("%d", UINT16_MAX));
    addressRow->Add(DevicePort, 1, wxALL | kCentre, 5);
    deviceRows->Add(addressRow, 1, kFill, 0);

    // The sizer fills its cells row by row: Get ID, Read and Write first, then the Device ID
    // label, Set clock and Reboot. The order of the Add calls is therefore the layout.
    wxFlexGridSizer* commandRows = NewFlexGrid(2, 3, {0, 1, 2}, {});
    Button3 = NewButton(Panel1, ID_BUTTON3, "ID_BUTTON3", _("Get ID"));
    commandRows->Add(Button3, 1, wxALL | kCentre, 5);
    Button1 = NewButton(Panel1, ID_BUTTON1, "ID_BUTTON1", _("Read"));
    commandRows->Add(Button1, 1, wxALL | kCentre, 5);
    Button2 = NewButton(Panel1, ID_BUTTON2, "ID_BUTTON2", _("Write"));
    commandRows->Add(Button2, 1, wxALL | kCentre, 5);
    StaticText11 = NewLabel(Panel1, ID_STATICTEXT11, "ID_STATICTEXT11", _("Device ID"));
    // At the bottom of its cell, so the label stands just above the text.
    commandRows->Add(StaticText11, 1, wxALL | wxALIGN_LEFT | wxALIGN_BOTTOM, 5);
    Button5 = NewButton(Panel1, ID_BUTTON5, "ID_BUTTON5", _("Set clock"));
    commandRows->Add(Button5, 1, wxALL | kCentre, 5);
    Button4 = NewButton(Panel1, ID_BUTTON4, "ID_BUTTON4", _("Reboot"));
    commandRows->Add(Button4, 1, wxALL | kCentre, 5);
    deviceRows->Add(commandRows, 1, kFill, 0);

    DeviceIdText = NewText(Panel1, ID_DEVICEIDTEXT, "ID_DEVICEIDTEXT", wxEmptyString, wxSize(288, 45),
                           wxTE_MULTILINE | wxTE_READONLY);
    // Read-only text could still take the focus; a disabled control cannot. Code can set its text
    // all the same.
    DeviceIdText->Disable();
    deviceRows->Add(DeviceIdText, 1, wxALL | kFill, 5);
    // The box is horizontal, so only the vertical half of "centre" applies.
    deviceBox->Add(deviceRows, 1, wxALIGN_CENTER_VERTICAL, 0);
    leftColumn->Add(deviceBox, 1, kFill, 0);

    wxStaticBoxSizer* generalBox = new wxStaticBoxSizer(wxHORIZONTAL, Panel1, _("General Settings"));
    // Four rows of three cells, so exactly twelve items have to be added, counting the two
    // spacers.
    wxFlexGridSizer* generalRows = NewFlexGrid(4, 3, {0, 1, 2}, {});
    CheckBox1 = NewCheckBox(Panel1, ID_CHECKBOX1, "ID_CHECKBOX1", _("Write Protect"));
    CheckBox1->SetToolTip(_("Write protect the configuration once written to the device."));
    generalRows->Add(CheckBox1, 1, wxALL | kCentre, 5);
    // Two empty cells finish the check box's row. Without them the data age label and its spin
    // control would move up beside the check box, and every later row would shift by two cells.
    generalRows->Add(-1, -1, 1, wxALL | kCentre, 5);
    generalRows->Add(-1, -1, 1, wxALL | kCentre, 5);
    StaticText7 = NewLabel(Panel1, ID_STATICTEXT7, "ID_STATICTEXT7", _("Database data age"));
    generalRows->Add(StaticText7, 1, wxALL | kLeft, 5);
    // The numbers are the lowest, highest and starting value: 5 to 255 seconds, starting at 60.
    SpinCtrlDataAge = NewSpin(Panel1, ID_SPINCTRLDATAAGE, "ID_SPINCTRLDATAAGE", 5, 255, 60, wxSize(63, 25));
    generalRows->Add(SpinCtrlDataAge, 1, wxALL | kLeft, 5);
    StaticText1 = NewLabel(Panel1, ID_STATICTEXT1, "ID_STATICTEXT1", _("secs max"));
    generalRows->Add(StaticText1, 1, wxALL | kLeft, 5);
    StaticText3 = NewLabel(Panel1, ID_STATICTEXT3, "ID_STATICTEXT3", _("SD card log level"));
    generalRows->Add(StaticText3, 1, wxALL | kLeft, 5);
    // UpdateLogLevelText is connected further down, so it cannot supply the word for the starting
    // level 2. The text control beside this one is given its first word directly.
    SpinCtrlSdLogLevel = NewSpin(Panel1, ID_SPINCTRLSDLOGLEVEL, "ID_SPINCTRLSDLOGLEVEL", 0, 5, 2, wxSize(64, 25));
    generalRows->Add(SpinCtrlSdLogLevel, 1, wxALL | kLeft, 5);
    TextCtrlLogText = NewText(Panel1, ID_TEXTCTRLLOGTEXT, "ID_TEXTCTRLLOGTEXT", _("normal"));
    // Sized after creation because the words are measured in the control's own font, which needs
    // an existing control.
    SetDesignSize(TextCtrlLogText, wxSize(89, 25), WidestLogLevelWord(TextCtrlLogText));
    TextCtrlLogText->Disable();
    generalRows->Add(TextCtrlLogText, 1, wxALL | kCentre, 5);
    StaticText12 = NewLabel(Panel1, ID_STATICTEXT12, "ID_STATICTEXT12", _("SD card log age"));
    generalRows->Add(StaticText12, 1, wxALL | kLeft, 5);
    SpinCtrlLogAge = NewSpin(Panel1, ID_SPINCTRLLOGAGE, "ID_SPINCTRLLOGAGE", 0, 255, 30, wxSize(64, 25));
    generalRows->Add(SpinCtrlLogAge, 1, wxALL | kLeft, 5);
    StaticText13 = NewLabel(Panel1, ID_STATICTEXT13, "ID_STATICTEXT13", _("days max"));
    generalRows->Add(StaticText13, 1, wxALL | kLeft, 5);
    generalBox->Add(generalRows, 1, kFill, 0);
    leftColumn->Add(generalBox, 1, kFill, 0);

    wxStaticBoxSizer* ipBox = new wxStaticBoxSizer(wxHORIZONTAL, Panel1, _("IP Settings"));
    wxFlexGridSizer* ipRows = NewFlexGrid(5, 2, {0, 1}, {});
    // Each row: its label, then the text control that fills the rest; the
    // first three hold dotted addresses.
    const struct {
        // Address of the member pointer, since the member itself is not set yet; the loop below
        // stores the new control through it. These addresses belong to this frame, so the table
        // must not become static.
        wxStaticText** label;
        long labelId;
        const char* labelName;
        // Marked for translation only; Translated looks it up in the loop.
        const char* labelText;
        // Filled in by the loop in the same way as label.
        wxTextCtrl** text;
        long textId;
        const char* textName;
        // Only the first row names a width, 139. A sizer column is as wide as its widest item and
        // the texts fill their cells, so the rows with wxDefaultSize end up at least that wide.
        wxSize size;
        // Picks NewAddressText over NewText. The port and the MAC address are not dotted
        // addresses, so their rows say false.
        bool dottedAddress;
        // Null means no tool tip, as for the MAC address.
        const char* tip;
    } ipFields[] = {
        {&StaticText2, ID_STATICTEXT2, "ID_STATICTEXT2", wxTRANSLATE("IP address"), &TextCtrl1, ID_TEXTCTRL1,
         "ID_TEXTCTRL1", wxSize(139, 25), true,
         wxTRANSLATE("IP address the device appears at in 'dotty' format, ie 192.168.1.1")},
        {&StaticText4, ID_STATICTEXT4, "ID_STATICTEXT4", wxTRANSLATE("Subnet mask"), &TextCtrl2, ID_TEXTCTRL2,
         "ID_TEXTCTRL2", wxDefaultSize, true, wxTRANSLATE("Subnet mask in 'dotty' format, ie 255.255.255.0")},
        {&StaticText5, ID_STATICTEXT5, "ID_STATICTEXT5", wxTRANSLATE("Gateway IP"), &TextCtrl3, ID_TEXTCTRL3,
         "ID_TEXTCTRL3", wxDefaultSize, true, wxTRANSLATE("Gateway IP address 'dotty' format, ie 192.168.1.200")},
        {&StaticText6, ID_STATICTEXT6, "ID_STATICTEXT6", wxTRANSLATE("Boot loader port"), &TextCtrl4, ID_TEXTCTRL4,
         "ID_TEXTCTRL4", wxDefaultSize, false, wxTRANSLATE("The UDP port used by the devices boot loader, ie 6003")},
        {&StaticText10, ID_STATICTEXT10, "ID_STATICTEXT10", wxTRANSLATE("MAC address"), &TextCtrl6, ID_TEXTCTRL6,
         "ID_TEXTCTRL6", wxDefaultSize, false, nullptr},
    };
    // Each pass adds a label and then a text, which is one row of the two-column sizer, so the
    // table's order is the order on screen.
    for (const auto& field : ipFields) {
        *field.label = NewLabel(Panel1, field.labelId, field.labelName, Translated(field.labelText));
        ipRows->Add(*field.label, 1, wxALL | kLeft, 5);
        *field.text = field.dottedAddress
                          ? NewAddressText(Panel1, field.textId, field.textName, wxEmptyString, field.size)
                          : NewText(Panel1, field.textId, field.textName, wxEmptyString, field.size);
        if (field.tip != nullptr)
            (*field.text)->SetToolTip(Translated(field.tip));
        ipRows->Add(*field.text, 1, wxALL | kFill, 5);
    }
    // Only the MAC-editing mode opens the MAC address to the user.
    TextCtrl6->Disable();
    ipBox->Add(ipRows, 1, kFill, 0);
    leftColumn->Add(ipBox, 1, kFill, 0);
    panelSizer->Add(leftColumn, 1, wxALL | kFill, 3);

    // Right column: the two tables, which take all extra width and share
    // the extra height.
    wxFlexGridSizer* rightColumn = NewFlexGrid(2, 1, {0}, {0, 1});
    wxStaticBoxSizer* nodesBox = new wxStaticBoxSizer(wxHORIZONTAL, Panel1, _("Nodes"));
    NodesGrid = new wxGrid(Panel1, ID_NODESGRID, wxDefaultPosition, FromDIP(wxSize(350, 200)), 0,
                         "ID_NODESGRID");
    // One row for each possible node, whether in use or not, so the grid never needs rows added
    // later for a node within kMaxNodes.
    CreateReadOnlyGrid(NodesGrid, kMaxNodes, 5);
    NodesGrid->SetColLabelValue(0, _("Protocol"));
    NodesGrid->SetColLabelValue(1, _("Port"));
    NodesGrid->SetColLabelValue(2, _("Slave IDs"));
    NodesGrid->SetColLabelValue(3, _("Memory read"));
    NodesGrid->SetColLabelValue(4, _("Memory write"));
    // Rows count from 0 but nodes are shown from 1: row 0 is "Node 1". Code that turns a selected
    // row into a visible node number has to add one.
    for (int row = 0; row < kMaxNodes; ++row)
        NodesGrid->SetRowLabelValue(row, wxString::Format(_("Node %d"), row + 1));
    nodesBox->Add(NodesGrid, 1, wxALL | kFill, 5);
    rightColumn->Add(nodesBox, 1, kFill, 0);

    wxStaticBoxSizer* memoryBox = new wxStaticBoxSizer(wxHORIZONTAL, Panel1, _("Memory / Node Usage"));
    GridMemory = new wxGrid(Panel1, ID_GRIDMEMORY, wxDefaultPosition, FromDIP(wxSize(350, 150)), 0,
                          "ID_GRIDMEMORY");
    // One row for each byte of data memory. The row labels follow near the end of the constructor,
    // where they are set as one batch.
    CreateReadOnlyGrid(GridMemory, kDataMemorySize, 2);
    GridMemory->SetColLabelValue(0, _("Read from memory"));
    GridMemory->SetColLabelValue(1, _("Write to memory"));
    memoryBox->Add(GridMemory, 1, wxALL | kFill, 5);
    rightColumn->Add(memoryBox, 1, kFill, 0);
    panelSizer->Add(rightColumn, 1, wxALL | kFill, 3);

    ApplySizer(Panel1, panelSizer);
    frameSizer->Add(Panel1, 1, kFill, 0);
    SetSizer(frameSizer);

    // The frame owns the menu bar from here on.
    SetMenuBar(BuildMenuBar());

    StatusBar1 = new wxStatusBar(this, ID_STATUSBAR, wxSTB_SIZEGRIP, "ID_STATUSBAR");
    // A negative width is a share of the free space, so this single field spans the whole bar. The
    // array length has to match the count given to SetFieldsCount.
    const int fieldWidths[1] = {-1};
    const int fieldStyles[1] = {wxSB_NORMAL};
    StatusBar1->SetFieldsCount(1, fieldWidths);
    StatusBar1->SetStatusStyles(1, fieldStyles);
    SetStatusBar(StatusBar1);

    // Both bars are attached by now, so the fit can allow for the height they take from the frame.
    // SetSizeHints then makes the fitted size the minimum.
    frameSizer->Fit(this);
    frameSizer->SetSizeHints(this);

    // Command events climb from a button through Panel1 to the frame, so the frame can bind them
    // by identifier. Each button shares its handler with a Device menu item, and a change to the
    // handler affects both.
    Connect(ID_BUTTON3, wxEVT_BUTTON, wxCommandEventHandler(ConfigFrame::RequestDeviceId));
    Connect(ID_BUTTON1, wxEVT_BUTTON, wxCommandEventHandler(ConfigFrame::ReadDevice));
    Connect(ID_BUTTON2, wxEVT_BUTTON, wxCommandEventHandler(ConfigFrame::WriteDevice));
    Connect(ID_BUTTON5, wxEVT_BUTTON, wxCommandEventHandler(ConfigFrame::SetDeviceClock));
    Connect(ID_BUTTON4, wxEVT_BUTTON, wxCommandEventHandler(ConfigFrame::RebootDevice));
    // Spin and grid events climb to the frame like command events, so they too are caught here by
    // identifier.
    Connect(ID_SPINCTRLSDLOGLEVEL, wxEVT_SPINCTRL, wxSpinEventHandler(ConfigFrame::UpdateLogLevelText));
    Connect(ID_NODESGRID, wxEVT_GRID_CELL_RIGHT_CLICK, wxGridEventHandler(ConfigFrame::ShowNodeMenu));
    Connect(ID_NODESGRID, wxEVT_GRID_CELL_LEFT_DCLICK, wxGridEventHandler(ConfigFrame::EditClickedNode));
    // Menus and separators have a null id and must be skipped before the dereference.
    for (const MenuEntry& entry : kMenuTable) {
        if (entry.kind == MenuEntry::kItem)
            Connect(*entry.id, wxEVT_MENU, entry.handler);
    }
    // The frame's own identifier was chosen by the toolkit, so the close event is bound for any
    // identifier.
    Connect(wxID_ANY, wxEVT_CLOSE_WINDOW, wxCloseEventHandler(ConfigFrame::CloseWindow));

    {
        // No icon resource of this name ships, so the load fails on every
        // start; that is no news to the user and the frame keeps the
        // platform's default icon.
        wxLogNull quiet;
        // Log messages stay suppressed until this block ends and quiet is destroyed. Steps whose
        // errors should be seen belong outside it.
        wxIcon icon;
        if (icon.LoadFile("ConfigIcon_128x128", wxBITMAP_TYPE_ICO_RESOURCE) && icon.IsOk())
            SetIcon(icon);
    }

    macEditing = false;

    // This grid got its row labels when it was built, so it can be fitted at once.
    FitGridLabels(NodesGrid, kNodeCellsInView);
    // One repaint for all 256 labels instead of one each.
    GridMemory->BeginBatch();
    // Bytes and bits are both counted from 1. Row 0 reads "Byte 1 (bits 1 - 8)" and row 255 reads
    // "Byte 256 (bits 2041 - 2048)".
    for (int row = 0; row < kDataMemorySize; ++row)
        GridMemory->SetRowLabelValue(row, wxString::Format(_("Byte %d (bits %d - %d)"), row + 1, 8 * row + 1,
                                                           8 * row + 8));
    // Only after the labels exist, so the label column fits the longest.
    FitGridLabels(GridMemory, kMemoryCellsInView);
    // Has to match BeginBatch above: the grid does not repaint while a batch is open.
    GridMemory->EndBatch();
    // The window was fitted before the labels were.  It grows around the
    // grids now, so that its minimum, to which a saved size is held, holds
    // them too.
    GrowToContents(Panel1);

    // With both flags a value is looked up in the user's own settings first and then in the
    // system-wide ones, while writes go to the user's. The frame owns this object and deletes it
    // in the destructor.
    settingsStore = new wxConfig(_("Varnholt_Dorv_Config"), wxEmptyString, wxEmptyString, wxEmptyString,
                                 wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE);
    // These four keys have to stay the same as those the destructor writes. A value that was never
    // saved reads as -1, so on a first start all four are -1.
    const long x = settingsStore->Read(_("WindowPosition_X"), -1L);
    const long y = settingsStore->Read(_("WindowPosition_Y"), -1L);
    const long width = settingsStore->Read(_("WindowPosition_Width"), -1L);
    const long height = settingsStore->Read(_("WindowPosition_Height"), -1L);
    // Filled in by RestoredFrameRect and used only when that returns true. Otherwise the window
    // keeps the size it grew to and the position the platform gave it. GetMinSize is read after
    // GrowToContents, so it already covers the fitted grids.
    wxRect placed;
    if (RestoredFrameRect(x, y, width, height, GetMinSize(), wxGetClientDisplayRect(), placed))
        SetSize(placed.x, placed.y, placed.width, placed.height, wxSIZE_AUTO);

    // Owned by the frame. It has to exist before RefreshDisplay, which shows the configuration in
    // the controls made above.
    configData = new ConfigData();
    RefreshDisplay();
    UpdateTitle();
}

// Frees the two objects that are not windows and saves the window's placement for the next start.
// The controls need no delete here: the base class destroys them after this body has run.
ConfigFrame::~ConfigFrame()
{
    delete configData;
    configData = nullptr;
    // The native window still exists at this point, so its position and size can be read. That
    // would be too late once the base class destructor has run.
    const wxRect rect = GetRect();
    // The cast stores a long, the type the constructor reads back.
    settingsStore->Write(_("WindowPosition_X"), static_cast<long>(rect.x));
    settingsStore->Write(_("WindowPosition_Y"), static_cast<long>(rect.y));
    settingsStore->Write(_("WindowPosition_Width"), static_cast<long>(rect.width));
    settingsStore->Write(_("WindowPosition_Height"), static_cast<long>(rect.height));
    // Must follow the writes: destroying the object also saves changes that are not yet stored.
    delete settingsStore;
    settingsStore = nullptr;
}

#ifndef VHC_NODEEDITOR_EDITPANEL_H
#define VHC_NODEEDITOR_EDITPANEL_H

#include "ui/Layout.h"
#include "config/ConfigImage.h"

#include <wx/gdicmn.h>
#include <wx/panel.h>
#include <wx/sizer.h>

// What every parameter panel of the node editor shares.
//
// A panel class derives from wxPanel, has the constructor
//     (wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
// and the two plain member functions
//     bool LoadFromNode(NodeRecord& node);   // shows the record if it holds the panel's code
//     bool SaveToNode(NodeRecord& node);     // writes the code and the panel's values
// The editor reaches them through a PanelKind, so neither is virtual.
//
// The constructor creates the panel window at the default position and
// size whatever it is given, builds its controls inside one inner panel
// (CreateInnerPanel), lays the inner panel into its own top sizer
// (FinishPanel), then binds its handlers.

// How the node editor builds one panel class on its notebook and calls
// the panel's load and save.
struct PanelKind {
    wxPanel* (*create)(wxWindow* notebook);
    bool (*load)(wxPanel* panel, NodeRecord& node);
    bool (*save)(wxPanel* panel, NodeRecord& node);
};

template <class Panel>
constexpr PanelKind PanelKindOf()
{
    return PanelKind{
        [](wxWindow* notebook) -> wxPanel* { return new Panel(notebook, -1, wxDefaultPosition, wxDefaultSize); },
        [](wxPanel* panel, NodeRecord& node) { return static_cast<Panel*>(panel)->LoadFromNode(node); },
        [](wxPanel* panel, NodeRecord& node) { return static_cast<Panel*>(panel)->SaveToNode(node); },
    };
}

// The window names a panel window is created with: most panels take the
// identifier they are given and the name "id", a few take any identifier
// and the name "wxID_ANY".
extern const char kPanelNameId[];
extern const char kPanelNameAny[];

// The panel's inner panel, named "ID_PANEL1", that holds all its controls.
wxPanel* CreateInnerPanel(wxWindow* panel, long innerId);

// Ends the layout of a panel whose controls are all in place: the inner
// sizer goes on the inner panel, the inner panel into the panel's top
// sizer as placing says, and the top sizer on the panel.  Each window is
// fitted to its sizer and keeps that size as its minimum.  below, when
// given, is a window of the panel itself placed the same way under the
// inner panel.
void FinishPanel(wxPanel* panel, wxFlexGridSizer* topSizer, wxPanel* inner, wxSizer* innerSizer,
                 const wxSizerFlags& placing, wxWindow* below = nullptr);

#endif

#include "nodeeditor/EditSlaves.h"

#include "nodeeditor/EditPanel.h"
#include "nodeeditor/SlaveRules.h"

#include <wx/grid.h>
#include <wx/intl.h>
#include <wx/sizer.h>

const long EditSlaves::ID_GRIDSLAVES = wxNewId();
const long EditSlaves::ID_PANEL1 = wxNewId();

namespace {

// The cells the grid shows at normal text when the editor opens at its
// first size: the page the notebook's design size leaves, less the labels.
// Larger text widens and heightens the labels, and the grid grows by as
// much instead of hiding these.
const wxSize kSlaveCellsInView(173, 303);

}  // namespace

wxBEGIN_EVENT_TABLE(EditSlaves, wxPanel)
wxEND_EVENT_TABLE()

EditSlaves::EditSlaves(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
{
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameId);
    wxFlexGridSizer* topSizer = NewFlexGrid(1, 1, {0}, {0});
    Panel1 = CreateInnerPanel(this, ID_PANEL1);
    wxFlexGridSizer* innerSizer = NewFlexGrid(1, 1, {0}, {0});

    GridSlaves = new wxGrid(Panel1, ID_GRIDSLAVES, wxDefaultPosition, FromDIP(wxSize(281, 152)), 0,
                            "ID_GRIDSLAVES");
    GridSlaves->CreateGrid(kSlaveRows, 1, wxGrid::wxGridSelectCells);
    GridSlaves->EnableEditing(true);
    GridSlaves->EnableGridLines(true);
    GridSlaves->SetRowLabelSize(110);
    GridSlaves->SetDefaultColSize(75, true);
    GridSlaves->SetRowLabelValue(kSlaveRowId, _("ID"));
    GridSlaves->SetRowLabelValue(kSlaveRowReadOffset, _("Read Offset (bytes)"));
    GridSlaves->SetRowLabelValue(kSlaveRowReadSize, _("Read Size (bytes)"));
    GridSlaves->SetRowLabelValue(kSlaveRowWriteOffset, _("Write Offset (bytes)"));
    GridSlaves->SetRowLabelValue(kSlaveRowWriteSize, _("Write Size (bytes)"));
    UseGridFontForCells(GridSlaves);
    innerSizer->Add(GridSlaves, 1, wxALL | wxEXPAND, 5);
    FinishPanel(this, topSizer, Panel1, innerSizer, wxSizerFlags(1).Expand());

    Connect(ID_GRIDSLAVES, wxEVT_GRID_CELL_CHANGED, wxGridEventHandler(EditSlaves::OnGridSlavesCellChange));

    GridSlaves->InsertCols(1, kMaxSlaves - 1);
    for (int c = 0; c < kMaxSlaves; ++c)
        GridSlaves->SetColLabelValue(c, wxString::Format(_("Slave %d"), c + 1));
    FitGridLabels(GridSlaves, kSlaveCellsInView);
    // The page was fitted before the labels were; it grows around the grid
    // now, so that the notebook, which holds its pages' sizes, grows too.
    GrowToContents(Panel1);
}

EditSlaves::~EditSlaves() = default;

bool EditSlaves::LoadFromNode(NodeRecord& node)
{
    const SlaveCells cells = SlaveCellsOf(node);
    for (int r = 0; r < kSlaveRows; ++r) {
        for (int c = 0; c < kMaxSlaves; ++c)
            GridSlaves->SetCellValue(r, c, cells.text[r][c]);
    }
    GridSlaves->AutoSizeColumns(true);
    GridSlaves->AutoSizeRows(true);
    return true;
}

bool EditSlaves::SaveToNode(NodeRecord& node)
{
    // The grid takes what is typed into a cell only once its editor loses
    // the focus, and the dialog can end before that: a quick click on OK
    // would lose the value.  Closing the editor here takes it through the
    // cell-change checks, exactly as leaving the cell does.
    GridSlaves->DisableCellEditControl();
    SlaveCells cells;
    for (int r = 0; r < kSlaveRows; ++r) {
        for (int c = 0; c < kMaxSlaves; ++c)
            cells.text[r][c] = GridSlaves->GetCellValue(r, c);
    }
    node = WithSlaveCells(node, cells);
    return true;
}

void EditSlaves::OnGridSlavesCellChange(wxGridEvent& event)
{
    const int row = event.GetRow();
    const int column = event.GetCol();
    const int partnerRow = SlavePartnerRow(row);
    const wxString partner = partnerRow >= 0 ? GridSlaves->GetCellValue(partnerRow, column) : wxString();
    GridSlaves->SetCellValue(row, column, SlaveCellAfterEdit(row, GridSlaves->GetCellValue(row, column), partner));
}

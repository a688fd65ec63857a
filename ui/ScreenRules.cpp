#include "ui/ScreenRules.h"

#include <algorithm>

namespace {

// One direction of the rect: where it starts and how long it is.
void FitSpan(int& start, int& length, int areaStart, int areaLength)
{
    length = std::min(length, areaLength);
    start = std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

wxRect RectInsideWorkArea(const wxRect& shown, const wxRect& workArea)
{
    wxRect placed = shown;
    FitSpan(placed.x, placed.width, workArea.x, workArea.width);
    FitSpan(placed.y, placed.height, workArea.y, workArea.height);
    return placed;
}

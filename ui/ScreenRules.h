#ifndef VHC_UI_SCREENRULES_H
#define VHC_UI_SCREENRULES_H

// Where a window stands on the screen, kept apart from the windows so it
// can be checked without a display.

#include <wx/gdicmn.h>

// The rect a window shown at shown takes so that all of it lies inside
// workArea.  A window that fits is left as it is; one wider or taller than
// the work area is made as wide or as tall as the work area, and a window
// standing partly outside is moved in by the least distance.
wxRect RectInsideWorkArea(const wxRect& shown, const wxRect& workArea);

#endif

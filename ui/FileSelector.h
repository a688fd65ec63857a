#ifndef VHC_UI_FILESELECTOR_H
#define VHC_UI_FILESELECTOR_H

// The toolkit's file selector, shown so that the user can reach all of it.

class wxFileDialog;

// Shows selector modally and gives its answer, as ShowModal does.  Where
// the size the toolkit gives the selector does not fit the work area of
// the display it opens on, the selector is made to fit when it appears:
// with no size saved in it yet, GTK sizes its selector by the text, as
// the square of the desktop's text scale, and at 1.5 times the normal
// text it is already larger than a common screen, its buttons out of
// reach.  A size that fits, the one the user saved in the selector
// included, is the toolkit's and stays.
int ShowFileSelector(wxFileDialog& selector);

#endif

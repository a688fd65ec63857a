// The environment of every GUI test program and benchmark, set up first
// thing in main, before the toolkit starts, and inherited by every process
// the program starts.  Whatever session a run comes from (a desktop, a
// terminal, CI, a shell inside a private network namespace), the program
// finds the same things:
//
// - HOME and the XDG base directories lead into a fresh directory, so the
//   per-user settings store, which the tests wipe, and whatever the toolkit
//   caches are the run's own, never the user's;
// - GTK's accessibility bridge is not started.  It looks for the session's
//   accessibility bus, which a private network namespace or a fresh home
//   may hide from it or leave it a stale address of, and warns when the
//   address leads nowhere; no assistive tool reads a test's windows;
// - no session bus: its address leads where nothing listens, so none is
//   reached nor autolaunched on the test's display;
// - the toolkit's own settings (GSettings: the file selector's size, its
//   last folder) are kept in memory, starting from the toolkit's defaults
//   in every program.  Their usual store would read the machine's defaults,
//   and warn on every change it cannot send through the session bus;
// - GTK draws on the X display named by DISPLAY, never on the desktop's
//   Wayland compositor, and loads none of the session's GTK modules.
#ifndef VHC_TESTS_SUPPORT_TESTENVIRONMENT_H
#define VHC_TESTS_SUPPORT_TESTENVIRONMENT_H

#include "support/ScratchDirectory.h"

#include <string>

class TestEnvironment {
public:
    // The fresh home is /tmp/<prefix>-XXXXXX; it goes with the object.
    explicit TestEnvironment(const char* prefix);
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    // False when the fresh home could not be made; nothing was changed.
    bool IsOk() const { return ok_; }
    const std::string& Home() const { return home_.Path(); }

private:
    ScratchDirectory home_;
    bool ok_ = false;
};

#endif

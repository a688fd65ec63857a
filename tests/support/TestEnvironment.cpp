/*
 * Makes a scratch home with a runtime directory inside it, then points this process's environment
 * there; ok_ turns true only after the last variable is set, and both early returns come before
 * the first one.
 */
#include "support/TestEnvironment.h"

#include <sys/stat.h>

#include <cstdlib>

TestEnvironment::TestEnvironment(const char* prefix) : home_(prefix)
{
    if (!home_.IsOk())
        return;
    const std::string runtime = home_.Path("run");
    // Mode 0700 because the XDG specification wants the runtime directory open to its owner alone.
    if (mkdir(runtime.c_str(), 0700) != 0)
        return;

    setenv("HOME", Home().c_str(), 1);
    setenv("XDG_CONFIG_HOME", home_.Path(".config").c_str(), 1);
    setenv("XDG_CACHE_HOME", home_.Path(".cache").c_str(), 1);
    setenv("XDG_DATA_HOME", home_.Path(".local/share").c_str(), 1);
    setenv("XDG_STATE_HOME", home_.Path(".local/state").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);

    setenv("NO_AT_BRIDGE", "1", 1);
    // Left unset, the address would be looked up in XDG_RUNTIME_DIR and
    // then autolaunched.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + runtime + "/no-session-bus").c_str(), 1);

    setenv("GSETTINGS_BACKEND", "memory", 1);

    setenv("GDK_BACKEND", "x11", 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("GTK_MODULES");
    ok_ = true;
}

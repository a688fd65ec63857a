#ifndef VHC_TESTS_SUPPORT_TOOLKITASSERTS_H
#define VHC_TESTS_SUPPORT_TOOLKITASSERTS_H

// A toolkit assertion fails the test that caused it (instead of opening a
// box that nobody answers); every GUI test program installs this first.
#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

inline void FailOnToolkitAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                                const wxString& msg)
{
    ADD_FAILURE() << "toolkit assertion at " << file.ToStdString() << ":" << line << " in " << func.ToStdString()
                  << ": " << cond.ToStdString() << " " << msg.ToStdString();
}

#endif

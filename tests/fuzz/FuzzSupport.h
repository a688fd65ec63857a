// What every fuzz target shares: a check that stops the run (so libFuzzer
// keeps the input that broke a promise), and the texts a target makes out
// of the raw bytes it is given.
#ifndef VHC_TESTS_FUZZ_FUZZSUPPORT_H
#define VHC_TESTS_FUZZ_FUZZSUPPORT_H

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

[[noreturn]] void FuzzFailure(const char* condition, const char* file, int line);

// A promise of the reader under test; a broken one is a finding like a
// crash or a sanitizer report.
#define FUZZ_CHECK(condition) \
    ((condition) ? static_cast<void>(0) : FuzzFailure(#condition, __FILE__, __LINE__))

// The bytes as a user's text: decoded as UTF-8 where they are valid UTF-8
// (any character can then be reached), one character per byte otherwise.
wxString FuzzText(const uint8_t* data, size_t size);

// The bytes cut at every line feed into count texts; texts the bytes do
// not reach are empty, and the last one takes whatever is left.
std::vector<wxString> FuzzTexts(const uint8_t* data, size_t size, size_t count);

// A text as the C library's readers are to see it, one byte per character:
// ASCII characters (NUL included) as themselves, any other as a byte that
// fits no number.  Any character a text can hold has such a byte, even one
// without a UTF-8 form.
std::string CLibraryBytes(const wxString& text);

#endif

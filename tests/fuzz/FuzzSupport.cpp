/*
 * Starts the toolkit before fuzzing, turns failed checks and toolkit assertions into a message on
 * stderr and an abort, and makes texts from raw input bytes. FuzzTexts cuts the input and decodes
 * each piece with FuzzText; CLibraryBytes goes the other way, giving bytes that sscanf or strtol
 * can read for comparison.
 */
#include "FuzzSupport.h"

#include <wx/debug.h>
#include <wx/init.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {

// A toolkit assertion is a request the toolkit refused: a finding too.
void AbortOnToolkitAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                          const wxString& message)
{
    std::fprintf(stderr, "toolkit assertion %s (%s) in %s at %s:%d\n",
                 static_cast<const char*>(condition.utf8_str()), static_cast<const char*>(message.utf8_str()),
                 static_cast<const char*>(function.utf8_str()), static_cast<const char*>(file.utf8_str()), line);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The readers run inside the toolkit, as in the program, and convert
    // device bytes with the system's encoding, which on the desktop is UTF-8.
    if (!wxInitialize())
        std::abort();
    wxSetAssertHandler(AbortOnToolkitAssert);
    if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr)
        std::fprintf(stderr, "no C.UTF-8 locale: device bytes are converted in the C locale\n");
    return 0;
}

void FuzzFailure(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "broken promise: %s at %s:%d\n", condition, file, line);
    std::abort();
}

wxString FuzzText(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    // Returned early so that an empty result below can only mean invalid UTF-8, which is how
    // FromUTF8 reports it.
    if (size == 0)
        return wxString();
    wxString text = wxString::FromUTF8(bytes, size);
    if (text.empty())
        text = wxString(bytes, wxConvISO8859_1, size);
    return text;
}

std::vector<wxString> FuzzTexts(const uint8_t* data, size_t size, size_t count)
{
    std::vector<wxString> texts;
    size_t begin = 0;
    // Written as size() + 1 because count - 1 would wrap at zero; even then one text is returned.
    // With count 3, the bytes "a\nb" give "a", "b" and an empty text.
    while (texts.size() + 1 < count) {
        size_t end = begin;
        while (end < size && data[end] != '\n')
            ++end;
        texts.push_back(FuzzText(data + begin, end - begin));
        begin = end < size ? end + 1 : size;
    }
    texts.push_back(FuzzText(data + begin, size - begin));
    return texts;
}

std::string CLibraryBytes(const wxString& text)
{
    std::string bytes;
    // A NUL is kept, so a reader given c_str() stops there.
    for (const wxUniChar c : text)
        bytes += c.IsAscii() ? static_cast<char>(c.GetValue()) : '\x80';
    return bytes;
}

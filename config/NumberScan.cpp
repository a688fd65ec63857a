#include "config/NumberScan.h"

#include <climits>
#include <string>

namespace {

// The scan only ever takes ASCII characters; any other one stands as a
// byte that fits no number, whatever its encoding, so a character without
// a UTF-8 form cannot make the toolkit refuse the conversion.
std::string ScanCharacters(const wxString& text)
{
    std::string s;
    s.reserve(text.length());
    for (const wxUniChar c : text)
        s += c.IsAscii() ? static_cast<char>(c.GetValue()) : '\x7f';
    return s;
}

int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

// One conversion at pos; false (pos unchanged) when no digit follows.
bool ScanOne(const std::string& s, size_t& pos, int base, long& value)
{
    size_t p = pos;
    while (p < s.size() && IsScanSpace(s[p]))
        ++p;
    bool negative = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) {
        negative = s[p] == '-';
        ++p;
    }
    // %X takes an optional 0x prefix.  Its '0' is a digit of the number,
    // so a prefix with no digit after it still reads as 0, with the 'x'
    // consumed: "0x:1" is two numbers, as the C library reads it.
    bool hasDigit = false;
    if (base == 16 && p + 1 < s.size() && s[p] == '0' && (s[p + 1] == 'x' || s[p + 1] == 'X')) {
        p += 2;
        hasDigit = true;
    }
    if (!hasDigit && (p >= s.size() || DigitValue(s[p]) >= base))
        return false;
    long result = 0;
    bool saturated = false;
    while (p < s.size() && DigitValue(s[p]) < base) {
        const int digit = DigitValue(s[p]);
        if (!saturated) {
            if (result > (LONG_MAX - digit) / base)
                saturated = true;
            else
                result = result * base + digit;
        }
        ++p;
    }
    if (saturated)
        result = LONG_MAX;
    value = negative ? -result : result;
    pos = p;
    return true;
}

}  // namespace

bool IsScanSpace(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

int ScanSeparatedNumbers(const wxString& text, char separator, int base, long values[], int maxCount)
{
    const std::string s = ScanCharacters(text);
    size_t pos = 0;
    int count = 0;
    while (count < maxCount) {
        if (count > 0) {
            if (pos >= s.size() || s[pos] != separator)
                break;
            ++pos;
        }
        long value = 0;
        if (!ScanOne(s, pos, base, value))
            break;
        values[count++] = value;
    }
    return count;
}

int ScanDottedQuad(const wxString& text, long values[4])
{
    return ScanSeparatedNumbers(text, '.', 10, values, 4);
}

long LeadingNumber(const wxString& text)
{
    long value = 0;
    return ScanSeparatedNumbers(text, ' ', 10, &value, 1) == 1 ? value : 0;
}

// Byte-order mark detection and conversion between Windows-1252 (the list
// files' code page) and Unicode.
#pragma once

#include <string>
#include <string_view>

namespace huefinder {

// A file's bytes as Windows-1252 text: a UTF-8, UTF-16 LE or UTF-16 BE
// byte-order mark selects that encoding, which is converted; anything without
// one is taken to be Windows-1252 already. Characters that Windows-1252 cannot
// hold, and malformed sequences, become "?".
std::string DecodeToCp1252(std::string_view bytes);

// A file's bytes as UTF-8 text: a byte-order mark selects its encoding as above;
// without one, text that is valid UTF-8 is taken as it is (a file edited on
// Linux) and anything else is read as Windows-1252 (a file written on Windows).
std::string DecodeToUtf8(std::string_view bytes);

// Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or
// code points beyond U+10FFFF.
bool IsValidUtf8(std::string_view text);

std::string Cp1252ToUtf8(std::string_view text);
// Characters outside Windows-1252 become "?".
std::string Utf8ToCp1252(std::string_view text);

// Windows-1252 lower case: ASCII and the accented letters of the code page.
std::string LowerCp1252(std::string_view text);

}  // namespace huefinder

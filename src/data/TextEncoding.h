// Byte-order mark detection and conversion between Windows-1252 (the list
// files' code page) and Unicode.
#pragma once

#include <cstddef>
#include <optional>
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
// The same when every character has a Windows-1252 form; nothing otherwise.
std::optional<std::string> ExactCp1252(std::string_view utf8);

// Windows-1252 lower case: ASCII and the accented letters of the code page.
std::string LowerCp1252(std::string_view text);

enum class TextCode { Utf8, Cp1252 };

// How long an outside text (a line of a file, a number, an argument) may be in
// a message, and a file name.
inline constexpr std::size_t MessageTextChars = 80;
inline constexpr std::size_t MessagePathChars = 240;

// Outside text made safe and short for a message, in the code it came in:
// a control character, which could steer a terminal, is written as \xHH (its
// byte in hex), and a text of more than `max` characters keeps its first
// `max`, then "…" and its whole length: "0 0 0 0… (52428800 bytes)". In UTF-8
// the C1 controls (U+0080 to U+009F) and every byte of no valid sequence are
// written as \xHH too; in Windows-1252 every byte from 0x80 is a character.
std::string MessageText(std::string_view text, std::size_t max, TextCode code = TextCode::Utf8);

}  // namespace huefinder

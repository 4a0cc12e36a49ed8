// A help page is checked before the help window lays it out. The window's
// text engine lays out nested tables recursively: a page of some thousands
// of nested tables overflows the stack, and a few dozen take minutes. Pages
// that are too large or nest too deeply are not shown; a short notice takes
// their place. No Qt here: the page comes as UTF-16 text, as the window holds it.
#pragma once

#include <cstddef>
#include <string_view>

namespace huefinder {

// Our own pages are a few kilobytes and nest tables and lists two deep.
inline constexpr std::size_t MaxHelpPageBytes = std::size_t{2} * 1024 * 1024;
inline constexpr int MaxHelpPageNesting = 16;

// The deepest nesting of tables and lists (table, ul, ol, dl, counted
// together) in a page, following the rules by which the window's HTML reader
// builds its tree: tag names in any case and with spaces or character
// references in them, comments, quoted attributes, closing tags that close
// the elements inside them, rows and cells outside a table, which get a table
// of their own. Broken markup is read as that reader reads it. One pass,
// linear in the length of the text; counting stops once it passes stopAbove.
int TableAndListNesting(std::u16string_view html, int stopAbove = MaxHelpPageNesting);

enum class HelpPageVerdict { Shown, TooLarge, TooDeep };

// fileBytes: the page's size in the help file; html: its text.
HelpPageVerdict CheckHelpPage(std::size_t fileBytes, std::u16string_view html);

}  // namespace huefinder

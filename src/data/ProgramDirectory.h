// The program directory: where the floss ranges, their blend lists,
// Strandmix.ini and the help file lie. In the build tree they lie beside the
// executables; an installed program finds them in its data directory
// (../share/huefinder from its executable). No Qt here: the command-line tools
// use it too.
#pragma once

#include <string>
#include <string_view>

namespace huefinder {

// The file whose presence marks a directory as holding the ranges: the thread
// list of range 0.
inline constexpr const char *RangeMarkerFile = "DMCCottonFloss.csv";

// The directory of the running executable (from /proc/self/exe; argv0 made
// absolute when that cannot be read).
std::string ExecutableDirectory(const char *argv0);

// executableDir itself when it holds the ranges, otherwise the installed data
// directory relative to it. No trailing separator.
std::string ProgramDirectoryFor(const std::string &executableDir);

// One of our helper programs (huefinder-emf, huefinder-chm): beside the
// executable in the build tree, otherwise in the installed helper directory
// relative to it (../libexec/huefinder). Empty when neither holds an
// executable file of that name.
std::string HelperProgramFor(const std::string &executableDir, std::string_view name);

// The user's data directory of the program, where the window keeps what the
// user makes (owned/, colours/, ranges/), found as Qt finds it for a program
// named Huefinder: $XDG_DATA_HOME/Huefinder when that is an absolute path,
// else $HOME/.local/share/Huefinder. Empty when neither is set.
std::string UserDataDirectory();

// "/a/b/" -> "/a/b"; the root stays "/".
std::string WithoutTrailingSeparator(std::string dir);

}  // namespace huefinder

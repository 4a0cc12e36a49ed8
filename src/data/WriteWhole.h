// Writing a file whole or not at all, without Qt, for the command-line tools
// and the Qt-free stores: the bytes go to a new file beside the target, are
// made to last (fsync) and only then renamed over it. A failure at any step
// leaves the old file exactly as it was.
#pragma once

#include <string>
#include <string_view>

namespace huefinder {

// Replaces the regular file at `path` (or makes it) with `bytes`. Never
// replaces a folder, FIFO or device, and never follows or opens what lies at
// the temporary name: that file is made new, exclusively. False on failure,
// with the system's words in *reason (may be null). Never throws.
bool WriteFileWhole(const std::string &path, std::string_view bytes, std::string *reason);

}  // namespace huefinder

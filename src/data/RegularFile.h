// Opening the files the program reads (settings, list files, pictures, the
// help file). Only a regular file is read: a FIFO would block the reader for
// ever, and a device such as /dev/zero never ends. The test is made on the
// open descriptor, so a name swapped between a look and the open cannot slip
// one past it, and the open itself does not wait for a FIFO's writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace huefinder {

// An open file descriptor, closed when this goes.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle();
  FileHandle(FileHandle &&other) noexcept : fd_(other.Release()) {}
  FileHandle &operator=(FileHandle &&other) noexcept;
  FileHandle(const FileHandle &) = delete;
  FileHandle &operator=(const FileHandle &) = delete;

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  // Hands the descriptor over; this no longer closes it.
  int Release();

 private:
  int fd_ = -1;
};

enum class OpenStatus {
  Opened,      // Handle reads the file
  Missing,     // nothing of that name
  NotRegular,  // a directory, FIFO, socket or device
  Failed,      // there but not opened (permissions...); see Reason
};

struct OpenedFile {
  OpenStatus Status = OpenStatus::Missing;
  FileHandle Handle;
  std::string Reason;  // the system's words for why it was not opened
};

// Opens a regular file for reading (close-on-exec). Never blocks on a FIFO,
// never throws.
OpenedFile OpenRegularFile(const std::string &path);

// The most a read takes unless told otherwise: far more than any list the
// program reads, far less than the memory of the machine.
inline constexpr std::size_t DefaultMaxReadBytes = std::size_t{256} << 20;

// What a read may take. Bytes are counted as they arrive, never taken from
// the size a file claims: a file of /proc claims 0 and may never end, and a
// FIFO or a device claims nothing at all.
struct ReadLimits {
  std::size_t MaxBytes = DefaultMaxReadBytes;
  // The longest line (ended by CR LF, LF or CR), without its break; 0 for
  // lines of any length.
  std::size_t MaxLineBytes = 0;
};

struct LimitedRead {
  enum class State {
    Read,         // Bytes holds everything up to the end
    Failed,       // a read failed; Reason has the system's words
    TooLarge,     // more than MaxBytes came
    LineTooLong,  // line Line grew past MaxLineBytes
  };
  State Status = State::Failed;
  std::string Bytes;      // all of them when Read, nothing otherwise
  std::string Reason;     // why not, for a message: "line 1 is longer than 4096 bytes"
  std::int64_t Line = 0;  // the line that was too long, from 1
};

// Reads from an open descriptor's position to its end, stopping as soon as a
// limit is passed (a FIFO fed for ever, /dev/zero, /proc/self/pagemap). Never
// throws for the file's sake.
LimitedRead ReadLimited(int fd, const ReadLimits &limits);

// Everything from an open descriptor's position to its end, at most maxBytes;
// nothing when a read fails or more comes, with the reason in *reason when
// asked for.
std::optional<std::string> ReadToEnd(int fd, std::string *reason = nullptr,
                                     std::size_t maxBytes = DefaultMaxReadBytes);

// A whole regular file's bytes, at most maxBytes; nothing when it is missing,
// is not a regular file, cannot be read or is larger, with the reason in
// *reason when asked for. Never throws for a bad file.
std::optional<std::string> ReadFileBytes(const std::string &path, std::string *reason = nullptr,
                                         std::size_t maxBytes = DefaultMaxReadBytes);

// A file the program keeps for the user (an owned list, a range's colours),
// read whole: a regular file of at most maxBytes, counted as read. A missing
// file is no fault: nothing has been kept yet.
struct StoredFile {
  enum class State { Missing, Failed, Read };
  State Status = State::Missing;
  std::string Bytes;   // when Read
  std::string Reason;  // when Failed, for a message
};
// `what` names the file's kind in the too-large reason: "it is too large for
// WHAT (more than N bytes)".
StoredFile ReadStoredFile(const std::string &path, std::size_t maxBytes, std::string_view what);

}  // namespace huefinder

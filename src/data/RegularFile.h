// Opening the files the program reads (settings, list files, pictures, the
// help file). Only a regular file is read: a FIFO would block the reader for
// ever, and a device such as /dev/zero never ends. The test is made on the
// open descriptor, so a name swapped between a look and the open cannot slip
// one past it, and the open itself does not wait for a FIFO's writer.
#pragma once

#include <optional>
#include <string>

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

// Everything from an open descriptor's position to its end; nothing when a
// read fails, with the system's reason in *reason when asked for.
std::optional<std::string> ReadToEnd(int fd, std::string *reason = nullptr);

// A whole regular file's bytes; nothing when it is missing, is not a regular
// file or cannot be read, with the reason in *reason when asked for. Never
// throws for a bad file.
std::optional<std::string> ReadFileBytes(const std::string &path, std::string *reason = nullptr);

}  // namespace huefinder

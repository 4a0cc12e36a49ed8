// A FIFO where a test expects a file. Whoever opens it and reads gets the bytes
// given, but the end of them only after a while (the feeder holds the writing
// end open that long). Code that refuses FIFOs is not slowed down at all; code
// that reads them as files stalls, then reads the bytes as if they were the
// file, so a test of the refusal fails on such code instead of hanging.
// No Qt: the core and the window tests both use it.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace huefinder::tests {

class FifoFeeder {
 public:
  // The bytes must fit a pipe's buffer (64 KiB on Linux).
  FifoFeeder(const std::string &path, const std::string &bytes,
             std::chrono::milliseconds hold = std::chrono::milliseconds(3000)) {
    if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path);
    // Read and write: opens without waiting for a reader, and keeps the FIFO's
    // buffer alive until a reader comes.
    fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) throw std::runtime_error("open " + path);
    if (!bytes.empty() &&
        ::write(fd_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      throw std::runtime_error("write " + path);
    closer_ = std::thread([this, hold] {
      std::unique_lock<std::mutex> lock(mutex_);
      done_.wait_for(lock, hold, [this] { return stop_; });
      // A reader that opens late (a slow start under a sanitizer) must still
      // find the bytes: closing the last writer would drop them, and its
      // open() would then wait for ever.
      while (!stop_ && Unread() > 0)
        done_.wait_for(lock, std::chrono::milliseconds(10), [this] { return stop_; });
      ::close(fd_);
    });
  }
  ~FifoFeeder() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    done_.notify_one();
    closer_.join();
  }
  FifoFeeder(const FifoFeeder &) = delete;
  FifoFeeder &operator=(const FifoFeeder &) = delete;

 private:
  // Bytes still in the FIFO, not yet read.
  int Unread() const {
    int unread = 0;
    return ::ioctl(fd_, FIONREAD, &unread) == 0 ? unread : 0;
  }

  int fd_ = -1;
  std::mutex mutex_;
  std::condition_variable done_;
  bool stop_ = false;
  std::thread closer_;
};

// A FIFO that never ends: whoever opens it reads `line` again and again for
// as long as the feeder lives, as from `yes`. Code that reads it to its end
// runs out of memory; code with a limit stops there.
class EndlessFifoFeeder {
 public:
  EndlessFifoFeeder(const std::string &path, const std::string &line) {
    if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path);
    // Read and write: opens without waiting for a reader, and no reader ever
    // sees the end.
    fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) throw std::runtime_error("open " + path);
    while (block_.size() < (std::size_t{1} << 16)) block_ += line;
    writer_ = std::thread([this] {
      std::size_t at = 0;  // where in the block the stream goes on
      while (!stop_) {
        pollfd ready{fd_, POLLOUT, 0};
        if (::poll(&ready, 1, 20) <= 0) continue;
        const ssize_t written = ::write(fd_, block_.data() + at, block_.size() - at);
        if (written > 0) at = (at + static_cast<std::size_t>(written)) % block_.size();
      }
    });
  }
  ~EndlessFifoFeeder() {
    stop_ = true;
    writer_.join();
    ::close(fd_);
  }
  EndlessFifoFeeder(const EndlessFifoFeeder &) = delete;
  EndlessFifoFeeder &operator=(const EndlessFifoFeeder &) = delete;

 private:
  int fd_ = -1;
  std::string block_;
  std::atomic<bool> stop_{false};
  std::thread writer_;
};

}  // namespace huefinder::tests

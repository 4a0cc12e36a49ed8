// A FIFO where a test expects a file. Whoever opens it and reads gets the bytes
// given, but the end of them only after a while (the feeder holds the writing
// end open that long). Code that refuses FIFOs is not slowed down at all; code
// that reads them as files stalls, then reads the bytes as if they were the
// file, so a test of the refusal fails on such code instead of hanging.
// No Qt: the core and the window tests both use it.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    if (!bytes.empty() && ::write(fd_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      throw std::runtime_error("write " + path);
    closer_ = std::thread([this, hold] {
      std::unique_lock<std::mutex> lock(mutex_);
      done_.wait_for(lock, hold, [this] { return stop_; });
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
  int fd_ = -1;
  std::mutex mutex_;
  std::condition_variable done_;
  bool stop_ = false;
  std::thread closer_;
};

}  // namespace huefinder::tests

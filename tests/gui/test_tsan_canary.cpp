// A data race on purpose, in code of ours, run from a Qt Test function as the
// picture loader's test is. Built only under ThreadSanitizer, where it must be
// reported: a suppression broad enough to hide it would hide a race of ours
// in the loader's test as well, and then this test fails.
#include <atomic>
#include <thread>

#include <QObject>
#include <QTest>

namespace {

// Not inlined, so that the report's top frame names it.
__attribute__((noinline)) void RaceOnPurpose(int *shared) { *shared = *shared + 1; }

}  // namespace

class TsanCanary : public QObject {
  Q_OBJECT

 private slots:
  void unguardedWriteIsReported() {
    int shared = 0;
    // Relaxed: it orders the two writes in time, and ThreadSanitizer sees no
    // hand-over in it. The test function's write then comes second, with its
    // whole stack, frames of Qt Test's included, in the report.
    std::atomic<bool> written{false};
    std::thread other([&] {
      RaceOnPurpose(&shared);
      written.store(true, std::memory_order_relaxed);
    });
    while (!written.load(std::memory_order_relaxed)) std::this_thread::yield();
    RaceOnPurpose(&shared);
    other.join();
    QCOMPARE(shared, 2);
  }
};

QTEST_MAIN(TsanCanary)
#include "test_tsan_canary.moc"

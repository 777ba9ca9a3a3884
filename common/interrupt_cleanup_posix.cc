#include <signal.h>
#include <unistd.h>

#include <atomic>

#include "common/interrupt_cleanup.h"

namespace common {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

// The temporaries a signal removes. A run has one at a time; a few more
// slots serve a program that writes several at once. The handler reads
// them while the run may be changing them, so each is atomic.
constexpr int kSlots = 8;
std::atomic<const char*> temporaries[kSlots];
int guarded = 0;
struct sigaction saved[kSignalCount];
bool caught[kSignalCount];

// Only what is async-signal-safe: unlink(), signal() and raise(). The
// signal is blocked while its handler runs, so the raised one ends the
// program by the default action as soon as the handler returns.
extern "C" void RemoveTemporaries(int signal_number) {
  for (std::atomic<const char*>& slot : temporaries) {
    if (const char* path = slot.load()) unlink(path);
  }
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

void Install() {
  struct sigaction action = {};
  action.sa_handler = RemoveTemporaries;
  sigemptyset(&action.sa_mask);
  for (int signal_number : kSignals) sigaddset(&action.sa_mask, signal_number);
  for (int i = 0; i < kSignalCount; ++i) {
    caught[i] = false;
    if (sigaction(kSignals[i], nullptr, &saved[i]) != 0) continue;
    // nohup, or a parent that ignores SIGPIPE, meant the program to go on.
    if (saved[i].sa_handler == SIG_IGN) continue;
    caught[i] = sigaction(kSignals[i], &action, nullptr) == 0;
  }
}

void Uninstall() {
  for (int i = 0; i < kSignalCount; ++i) {
    if (caught[i]) sigaction(kSignals[i], &saved[i], nullptr);
    caught[i] = false;
  }
}

// The signals' mask before the outermost InterruptsHeld, and how many
// stand.
sigset_t before_held;
int held = 0;

}  // namespace

InterruptsHeld::InterruptsHeld() {
  if (held++ > 0) return;
  sigset_t signals;
  sigemptyset(&signals);
  for (int signal_number : kSignals) sigaddset(&signals, signal_number);
  sigprocmask(SIG_BLOCK, &signals, &before_held);
}

InterruptsHeld::~InterruptsHeld() {
  // A signal that came meanwhile is delivered now, its handler in place.
  if (--held == 0) sigprocmask(SIG_SETMASK, &before_held, nullptr);
}

void RemoveOnInterrupt(const char* path) {
  for (std::atomic<const char*>& slot : temporaries) {
    const char* empty = nullptr;
    if (slot.compare_exchange_strong(empty, path)) {
      if (guarded++ == 0) Install();
      return;
    }
  }
  // More temporaries than slots: this one is left to the normal paths.
}

void ForgetOnInterrupt(const char* path) {
  for (std::atomic<const char*>& slot : temporaries) {
    const char* expected = path;
    if (slot.compare_exchange_strong(expected, nullptr)) {
      if (--guarded == 0) Uninstall();
      return;
    }
  }
}

}  // namespace common

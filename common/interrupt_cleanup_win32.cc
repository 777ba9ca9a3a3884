#include <windows.h>

#include "common/interrupt_cleanup.h"

namespace common {

namespace {

// The temporaries a Ctrl-C removes. The console runs its handler on a
// thread of its own, so the slots are guarded by a lock rather than kept
// async-signal-safe; the lock is taken again by the thread that holds it
// (InterruptsHeld, then RemoveOnInterrupt).
constexpr int kSlots = 8;
const char* temporaries[kSlots];
int guarded = 0;

struct Lock {
  CRITICAL_SECTION section;
  Lock() { InitializeCriticalSection(&section); }
};
CRITICAL_SECTION* TheLock() {
  static Lock lock;
  return &lock.section;
}

// The temporary is open for writing; it was opened with FILE_SHARE_DELETE,
// so that it can be deleted now and goes when the process ends. FALSE lets
// the next handler, the system's, end the process as it would have.
BOOL WINAPI RemoveTemporaries(DWORD) {
  EnterCriticalSection(TheLock());
  for (const char* path : temporaries) {
    if (path != nullptr) DeleteFileA(path);
  }
  LeaveCriticalSection(TheLock());
  return FALSE;
}

}  // namespace

// The handler waits on the lock while a temporary is made and registered.
InterruptsHeld::InterruptsHeld() { EnterCriticalSection(TheLock()); }
InterruptsHeld::~InterruptsHeld() { LeaveCriticalSection(TheLock()); }

void RemoveOnInterrupt(const char* path) {
  EnterCriticalSection(TheLock());
  for (const char*& slot : temporaries) {
    if (slot == nullptr) {
      slot = path;
      if (guarded++ == 0) SetConsoleCtrlHandler(RemoveTemporaries, TRUE);
      break;
    }
  }
  LeaveCriticalSection(TheLock());
}

void ForgetOnInterrupt(const char* path) {
  EnterCriticalSection(TheLock());
  for (const char*& slot : temporaries) {
    if (slot == path) {
      slot = nullptr;
      if (--guarded == 0) SetConsoleCtrlHandler(RemoveTemporaries, FALSE);
      break;
    }
  }
  LeaveCriticalSection(TheLock());
}

}  // namespace common

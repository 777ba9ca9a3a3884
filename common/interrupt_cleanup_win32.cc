#include <windows.h>

#include "common/interrupt_cleanup.h"

namespace common {

namespace {

// The temporaries a Ctrl-C removes. The console runs its handler on a
// thread of its own, so the slots are guarded by a lock rather than kept
// async-signal-safe.
constexpr int kSlots = 8;
const char* temporaries[kSlots];
int guarded = 0;
SRWLOCK lock = SRWLOCK_INIT;

// The temporary is open for writing; it was opened with FILE_SHARE_DELETE,
// so that it can be deleted now and goes when the process ends. FALSE lets
// the next handler, the system's, end the process as it would have.
BOOL WINAPI RemoveTemporaries(DWORD) {
  AcquireSRWLockExclusive(&lock);
  for (const char* path : temporaries) {
    if (path != nullptr) DeleteFileA(path);
  }
  ReleaseSRWLockExclusive(&lock);
  return FALSE;
}

}  // namespace

void RemoveOnInterrupt(const char* path) {
  AcquireSRWLockExclusive(&lock);
  for (const char*& slot : temporaries) {
    if (slot == nullptr) {
      slot = path;
      if (guarded++ == 0) SetConsoleCtrlHandler(RemoveTemporaries, TRUE);
      break;
    }
  }
  ReleaseSRWLockExclusive(&lock);
}

void ForgetOnInterrupt(const char* path) {
  AcquireSRWLockExclusive(&lock);
  for (const char*& slot : temporaries) {
    if (slot == path) {
      slot = nullptr;
      if (--guarded == 0) SetConsoleCtrlHandler(RemoveTemporaries, FALSE);
      break;
    }
  }
  ReleaseSRWLockExclusive(&lock);
}

}  // namespace common

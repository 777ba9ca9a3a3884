#ifndef COMMON_INTERRUPT_CLEANUP_H_
#define COMMON_INTERRUPT_CLEANUP_H_

// A temporary output that an interrupted run must not leave behind, one
// file of each kind (interrupt_cleanup_posix.cc, interrupt_cleanup_win32.cc)
// chosen by the build.

namespace common {

/// Until ForgetOnInterrupt(|path|), a SIGINT, SIGTERM, SIGHUP or SIGPIPE
/// (on Windows a Ctrl-C, Ctrl-Break or a closed console) removes the file
/// |path| before the program ends by that signal, as it would have without
/// this. A signal that the program was started with ignored stays ignored.
/// |path| must stay as it is until then: only the pointer is kept, so that
/// the handler needs no memory of its own.
void RemoveOnInterrupt(const char* path);

/// The file |path| is kept by an interrupt again (it has been renamed into
/// place or removed).
void ForgetOnInterrupt(const char* path);

/// While one stands, those signals wait: a temporary made and given to
/// RemoveOnInterrupt() in its time is never left behind by one that came
/// in between. Blocks nest.
class InterruptsHeld {
 public:
  InterruptsHeld();
  ~InterruptsHeld();
  InterruptsHeld(const InterruptsHeld&) = delete;
  InterruptsHeld& operator=(const InterruptsHeld&) = delete;
};

}  // namespace common

#endif  // COMMON_INTERRUPT_CLEANUP_H_

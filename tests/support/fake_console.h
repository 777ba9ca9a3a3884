#ifndef TESTS_SUPPORT_FAKE_CONSOLE_H_
#define TESTS_SUPPORT_FAKE_CONSOLE_H_

#include <ctime>
#include <string>

#include "common/console.h"
#include "common/timestamp.h"

namespace testing_support {

/// A console for tests: keeps what was written, hands out scripted keys.
class FakeConsole : public common::Console {
 public:
  explicit FakeConsole(std::string keys = "") : keys_(std::move(keys)) {}
  void Write(std::string_view text) override { out_.append(text); }
  int ReadKey() override {
    if (next_ >= keys_.size()) return kNoKey;
    return static_cast<unsigned char>(keys_[next_++]);
  }
  const std::string& out() const { return out_; }
  size_t keys_read() const { return next_; }

 private:
  std::string keys_;
  size_t next_ = 0;
  std::string out_;
};

/// A local time from its parts (month 1 to 12, weekday 0 Sunday to 6).
inline std::tm LocalTime(int year, int month, int day, int weekday, int hour,
                         int minute, int second) {
  std::tm time{};
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_wday = weekday;
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = second;
  return time;
}

/// A clock that always says the same time.
class FixedClock : public common::Clock {
 public:
  explicit FixedClock(const std::tm& time) : time_(time) {}
  std::tm Now() override { return time_; }

 private:
  std::tm time_;
};

}  // namespace testing_support

#endif  // TESTS_SUPPORT_FAKE_CONSOLE_H_

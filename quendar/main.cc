/*
 * Hands the arguments behind the program name, if there is one, to the converter with the real
 * console and clock.
 */
#include <vector>

#include "common/console.h"
#include "common/timestamp.h"
#include "quendar/run.h"

int main(int argc, char** argv) {
  common::OpenClosedStandardStreams();
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  common::StdConsole console;
  common::SystemClock clock;
  return quendar::RunQuendar(args, console, clock);
}

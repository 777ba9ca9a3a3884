/*
 * Hands the arguments to decset::Run and returns its result as the exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "common/console.h"
#include "decset/command_line.h"

int main(int argc, char** argv) {
  common::OpenClosedStandardStreams();
  // With argc 0 there is no program name to skip.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return decset::Run(args, std::cout, std::cerr);
}

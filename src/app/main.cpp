// Zedline: the command line, then the app.
#include <iostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/app_options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  zed::ParsedCommandLine parsed = zed::ParseCommandLine(args);
  // No options means parsing settled the outcome: help goes to standard output with status 0, an
  // error to standard error with status 2.
  if (!parsed.options) {
    (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << '\n';
    return parsed.exitCode;
  }
  return zed::RunApp(*parsed.options);
}

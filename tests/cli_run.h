// Runs zorvath-cli as a user does, for the command-line tests: GBK
// arguments in, exit status, standard output and standard error back (GBK).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/gbk.h"

namespace cli_test {

struct CliRun {
  int status = -1;
  std::string out;  // GBK
  std::string err;  // GBK
};

// `program` is the path of the zorvath-cli to run (the built one, or a copy
// placed beside test databases).
inline CliRun RunCli(const std::string& program, const std::vector<std::string>& args) {
  static int counter = 0;
  const std::string errFile =
      "/tmp/zorvath_cli_err_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + ".txt";
  std::string command = "'" + program + "'";
  for (const std::string& a : args) {
    command += " '";
    for (char c : gbk::ToUtf8(a)) command += c == '\'' ? std::string("'\\''") : std::string(1, c);
    command += "'";
  }
  command += " 2>'" + errFile + "'";
  CliRun run;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return run;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) run.out.append(buf, n);
  const int st = pclose(p);
  run.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  if (FILE* e = std::fopen(errFile.c_str(), "r")) {
    while ((n = std::fread(buf, 1, sizeof buf, e)) > 0) run.err.append(buf, n);
    std::fclose(e);
  }
  std::remove(errFile.c_str());
  run.out = gbk::FromUtf8(run.out);
  run.err = gbk::FromUtf8(run.err);
  return run;
}

}  // namespace cli_test

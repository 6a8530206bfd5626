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
  std::string out;  // GBK (bytes as written for RunCliBytes)
  std::string err;
};

// Runs `program` (the built zorvath-cli, or a copy placed beside test
// databases) with the arguments as bytes, exactly as given; the output comes
// back as the bytes the program wrote.  `environment` goes before the
// command ("LANG=zh_CN.GBK", say).
inline CliRun RunCliBytes(const std::string& program, const std::vector<std::string>& args,
                          const std::string& environment = "") {
  static int counter = 0;
  const std::string errFile =
      "/tmp/zorvath_cli_err_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + ".txt";
  std::string command = environment.empty() ? "" : environment + " ";
  command += "'" + program + "'";
  for (const std::string& a : args) {
    command += " '";
    for (char c : a) command += c == '\'' ? std::string("'\\''") : std::string(1, c);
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
  return run;
}

// The same with GBK arguments, given to the program in UTF-8 under a UTF-8
// locale, and the output read back as GBK.
inline CliRun RunCli(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> utf8;
  for (const std::string& a : args) utf8.push_back(gbk::ToUtf8(a));
  CliRun run = RunCliBytes(program, utf8, "LC_ALL=C.UTF-8");
  run.out = gbk::FromUtf8(run.out);
  run.err = gbk::FromUtf8(run.err);
  return run;
}

}  // namespace cli_test

// The fuzz harnesses.  Each harness_<target>.cpp defines FuzzOne, which runs
// one input through the code that takes outside text and checks what must
// hold for any input.  A broken rule calls Fail, which aborts: under the
// fuzzer that is a crash it saves, in a replay it fails the test.
//
// The same harness links two ways (fuzz/CMakeLists.txt): into a replay
// program of the normal build, which runs the saved cases, and into the
// instrumented program that fuzz/run.sh hands to the fuzzer.
#pragma once

#include <string>
#include <string_view>

namespace fuzz {

// Runs one input.  Errors the code is documented to raise for bad input are
// caught by the harness; any other exception escapes and fails the case.
void FuzzOne(std::string_view input);

[[noreturn]] void Fail(const std::string& what);

inline void Expect(bool ok, const char* what) {
  if (!ok) Fail(what);
}

}  // namespace fuzz

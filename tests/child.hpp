#pragma once

#include <functional>
#include <string>
#include <vector>

/// What reached standard output, one element a write.
using Writes = std::vector<std::string>;

/// All that can be seen of a process from outside.
struct Outcome {
  Writes writes;
  std::string errors;  ///< What reached standard error.
  int status;          ///< The exit status, or minus the signal that killed the process.
};

/// Runs `body` in a child process, whose standard output is a socket that keeps write boundaries.
/// The child may change its descriptors, limits and signals freely. An `EXPECT_*` that fails in
/// it gives status 99; what `body` returns is the status otherwise.
Outcome run_child(const std::function<int()>& body);

/// The writes that `body` makes. The test fails if the child does anything else that can be seen.
Writes writes_of(const std::function<void()>& body);

/// Points `descriptor` at the file at `path`, opened with `flags`.
void redirect(int descriptor, const char* path, int flags);

/// Points `descriptor` at a pipe whose reader has gone.
void redirect_to_broken_pipe(int descriptor);

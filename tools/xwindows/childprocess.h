#pragma once

#include <string>
#include <sys/types.h>

// A program started with this process's environment, ended (SIGTERM) and
// waited for when the object goes.
class ChildProcess {
public:
    // Throws std::runtime_error when the program cannot be started.
    explicit ChildProcess(const std::string &path);
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    pid_t pid() const { return pid_; }
    // The peak resident memory so far (VmHWM) in KiB; -1 once it has ended.
    long peakKiB() const;

private:
    pid_t pid_ = 0;
};

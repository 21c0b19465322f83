/*
 * Ties a child process to an object's lifetime, from its start to its reaping, and reads its peak
 * memory from /proc in between.
 */
#include "childprocess.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

extern char **environ;

ChildProcess::ChildProcess(const std::string &path)
{
    char *argv[] = {const_cast<char *>(path.c_str()), nullptr};
    // posix_spawn returns the error number itself. After a throw the destructor does not run, so
    // kill() never gets the initial pid 0, which would signal this whole process group.
    if (const int error = posix_spawn(&pid_, path.c_str(), nullptr, nullptr, argv, environ))
        throw std::runtime_error("cannot start " + path + ": " + std::strerror(error));
}

ChildProcess::~ChildProcess()
{
    kill(pid_, SIGTERM);
    // Blocks until the child has ended and reaps it, so no zombie stays behind.
    waitpid(pid_, nullptr, 0);
}

long ChildProcess::peakKiB() const
{
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The number follows the six characters of "VmHWM:"; atol skips the blanks before it and
        // stops at the unit.
        if (line.starts_with("VmHWM:"))
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

/*
 * Finds a closed descriptor 1 by the EBADF that fcntl gives, and occupies it with /dev/null.
 */
#include "standardoutput.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace StandardOutput {

bool holdIfClosed()
{
    if (::fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF)
        return false;
    const int held = ::open("/dev/null", O_WRONLY);
    // When descriptor 0 is open, open returns 1 itself, the lowest free number; closing it then
    // would undo the hold.
    if (held != -1 && held != STDOUT_FILENO) {
        ::dup2(held, STDOUT_FILENO);
        ::close(held);
    }
    return true;
}

} // namespace StandardOutput

#include "host/common/standard_output.h"

#include "host/common/report.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace pip {

void guard_standard_streams() {
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // Open the other way round: a read of standard input, or a write to the others, fails
        // with EBADF as before. Descriptors are taken lowest first, so this one lands on fd.
        const int held = open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != fd) {
            close(held); // fd was taken meanwhile; nothing to hold
        }
    }
}

bool write_standard_output(std::string_view text, std::FILE* out) {
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                         std::fflush(out) == 0 && std::ferror(out) == 0;
    if (!written) {
        const int cause = errno != 0 ? errno : EIO;
        report(Message("cannot write to standard output: ", outside(std::strerror(cause))));
    }
    return written;
}

} // namespace pip

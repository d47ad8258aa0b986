// POSIX reads in chunks, retried when a signal interrupts them.
#include "engine/platform/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Written once for both buffers, which need only clear() and insertion of a range at the end.
template <class Buffer>
ReadResult readInto(const std::string& path, Buffer& out, std::string& failure) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that a part of the path is a file, not a folder. `failure` is left as it
        // was for a missing file.
        if (errno == ENOENT || errno == ENOTDIR) {
            return ReadResult::Missing;
        }
        failure = std::strerror(errno);
        return ReadResult::Unreadable;
    }
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof(chunk));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            // The text is taken before close(), which may change errno.
            failure = std::strerror(errno);
            ::close(fd);
            out.clear();
            return ReadResult::Unreadable;
        }
        // Only zero marks the end; a read shorter than the chunk does not, so the loop goes on
        // after one.
        if (got == 0) {
            break;
        }
        out.insert(out.end(), chunk, chunk + got);
    }
    ::close(fd);
    return ReadResult::Read;
}

}  // namespace

ReadResult readWholeFile(const std::string& path, std::string& out, std::string& failure) {
    return readInto(path, out, failure);
}

ReadResult readWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string& failure) {
    return readInto(path, out, failure);
}

}  // namespace engine

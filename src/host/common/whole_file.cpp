#include "host/common/whole_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace pip {

namespace {

constexpr int most_temporary_names_tried = 100;

std::filesystem::path folder_of(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// Calls claim with one temporary name in folder after another while it answers EEXIST; returns
// its last answer (0 once a name was claimed).
template <typename Claim>
int claim_temporary_name(const std::filesystem::path& folder, Claim claim) {
    for (int tried = 0; tried < most_temporary_names_tried; ++tried) {
        const int refused = claim(folder / (".pippaloo-" + std::to_string(getpid()) + "-" +
                                            std::to_string(tried) + ".part"));
        if (refused != EEXIST) {
            return refused;
        }
    }
    return EEXIST;
}

// Gives a named temporary the name path, both in base, only when nothing has that name. The
// rename that refuses to replace is tried first; where the file system lacks it, a hard link does
// the same.
int place_without_replacing(int base, const std::filesystem::path& temporary,
                            const std::filesystem::path& path) {
    // The browser build compiles this folder too, and its C library has no such rename (it
    // writes no files).
#ifdef RENAME_NOREPLACE
    if (renameat2(base, temporary.c_str(), base, path.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        return errno;
    }
#endif
    if (linkat(base, temporary.c_str(), base, path.c_str(), 0) != 0) {
        return errno;
    }
    unlinkat(base, temporary.c_str(), 0);
    return 0;
}

// Gives the unnamed file open on fd the name path in base; a taken name is EEXIST, as a link
// never replaces.
int link_unnamed(int fd, int base, const std::filesystem::path& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return linkat(AT_FDCWD, self.c_str(), base, path.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

int rename_in(int base, const std::filesystem::path& from, const std::filesystem::path& to) {
    return renameat(base, from.c_str(), base, to.c_str()) == 0 ? 0 : errno;
}

} // namespace

WholeFile::WholeFile(const std::filesystem::path& path)
    : path_(path), base_(AT_FDCWD), folder_(folder_of(path)) {
    open_temporary();
}

WholeFile::WholeFile(int folder, const std::filesystem::path& name)
    : path_(name), base_(folder), folder_(".") {
    open_temporary();
}

void WholeFile::open_temporary() {
    // Best an unnamed file in the folder: a run killed halfway leaves nothing at all. Naming it
    // goes through /proc, so without /proc the named temporary serves.
    const int unnamed = openat(base_, folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (unnamed >= 0 && access("/proc/self/fd", X_OK) == 0) {
        unnamed_ = true;
        adopt(unnamed);
        return;
    }
    if (unnamed >= 0) {
        close(unnamed);
    }
    const int refused = claim_temporary_name(folder_, [&](const std::filesystem::path& name) {
        // Exclusive and no-follow: a name somebody planted, link or file, is never opened.
        const int fd =
            openat(base_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            return errno;
        }
        temporary_ = name;
        adopt(fd);
        return 0;
    });
    if (refused != 0) {
        failed(refused);
    }
}

void WholeFile::adopt(int fd) {
    stream_ = fdopen(fd, "wb");
    if (stream_ == nullptr) {
        failed(errno);
        close(fd);
    }
}

WholeFile::~WholeFile() {
    if (stream_ != nullptr) {
        std::fclose(stream_);
    }
    if (!placed_ && !temporary_.empty()) {
        unlinkat(base_, temporary_.c_str(), 0);
    }
}

bool WholeFile::failed(int error_number) {
    if (error_number_ == 0) {
        error_number_ = error_number != 0 ? error_number : EIO;
        error_ = std::strerror(error_number_);
    }
    return false;
}

void WholeFile::fail(const std::string& why) {
    if (error_number_ == 0) {
        error_number_ = EIO;
        error_ = why;
    }
}

bool WholeFile::write(std::string_view bytes) {
    if (stream_ == nullptr || finished_ || error_number_ != 0) {
        return false;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size()) {
        return failed(errno);
    }
    return true;
}

bool WholeFile::finish_writing() {
    if (finished_) {
        return written_;
    }
    finished_ = true;
    if (stream_ == nullptr) {
        return false;
    }
    // Each step's own cause: a full disk often shows only when the buffer is flushed or synced.
    if (error_number_ == 0 && std::fflush(stream_) != 0) {
        failed(errno);
    }
    if (error_number_ == 0 && std::ferror(stream_) != 0) {
        failed(EIO);
    }
    if (error_number_ == 0 && fsync(fileno(stream_)) != 0) {
        failed(errno);
    }
    // An unnamed file stays open: its descriptor is what gives it a name.
    if (!unnamed_ && !close_stream()) {
        failed(errno);
    }
    written_ = error_number_ == 0;
    return written_;
}

bool WholeFile::close_stream() {
    std::FILE* stream = stream_;
    stream_ = nullptr;
    return std::fclose(stream) == 0;
}

int WholeFile::name_file(const std::filesystem::path& path, Existing existing) {
    if (!unnamed_) {
        return existing == Existing::keep ? place_without_replacing(base_, temporary_, path)
                                          : rename_in(base_, temporary_, path);
    }
    const int fd = fileno(stream_);
    if (existing == Existing::keep) {
        return link_unnamed(fd, base_, path);
    }
    // A name of our own first, then a rename over whatever is at path.
    return claim_temporary_name(folder_, [&](const std::filesystem::path& name) {
        if (const int refused = link_unnamed(fd, base_, name); refused != 0) {
            return refused;
        }
        if (const int refused = rename_in(base_, name, path); refused != 0) {
            unlinkat(base_, name.c_str(), 0);
            // EEXIST here means a folder is at path, not that the temporary name was taken.
            return refused == EEXIST ? EISDIR : refused;
        }
        return 0;
    });
}

bool WholeFile::place(const std::filesystem::path& path, Existing existing) {
    if (placed_ || !finish_writing()) {
        return false;
    }
    const int refused = name_file(path, existing);
    // Only the naming failed: the file is whole, and another name may be tried.
    error_number_ = refused;
    error_ = refused != 0 ? std::strerror(refused) : "";
    placed_ = refused == 0;
    if (placed_ && unnamed_ && !close_stream()) {
        return failed(errno);
    }
    return placed_;
}

bool write_whole_file(const std::filesystem::path& path, std::string_view bytes,
                      std::string& error) {
    WholeFile file(path);
    if (file.write(bytes) && file.commit()) {
        return true;
    }
    error = file.error();
    return false;
}

} // namespace pip

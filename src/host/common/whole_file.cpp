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

// Gives temporary the name path only when nothing has that name. The rename that refuses to
// replace is tried first; where the file system lacks it, a hard link does the same.
int place_without_replacing(const std::filesystem::path& temporary,
                            const std::filesystem::path& path) {
    if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        return errno;
    }
    if (link(temporary.c_str(), path.c_str()) != 0) {
        return errno;
    }
    unlink(temporary.c_str());
    return 0;
}

} // namespace

WholeFile::WholeFile(const std::filesystem::path& path) : path_(path) {
    const std::filesystem::path folder = folder_of(path);
    for (int tried = 0; tried < most_temporary_names_tried; ++tried) {
        const std::filesystem::path name = folder / (".pippaloo-" + std::to_string(getpid()) + "-" +
                                                     std::to_string(tried) + ".part");
        // Exclusive and no-follow: a name somebody planted, link or file, is never opened.
        const int fd =
            open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            failed(errno);
            return;
        }
        stream_ = fdopen(fd, "wb");
        if (stream_ == nullptr) {
            failed(errno);
            close(fd);
            unlink(name.c_str());
            return;
        }
        temporary_ = name;
        return;
    }
    failed(EEXIST);
}

WholeFile::~WholeFile() {
    if (stream_ != nullptr) {
        std::fclose(stream_);
    }
    if (!placed_ && !temporary_.empty()) {
        unlink(temporary_.c_str());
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
    if (stream_ == nullptr || error_number_ != 0) {
        return false;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size()) {
        return failed(errno);
    }
    return true;
}

bool WholeFile::close_temporary() {
    if (closed_) {
        return closed_whole_;
    }
    closed_ = true;
    if (stream_ == nullptr) {
        return false;
    }
    std::FILE* stream = stream_;
    stream_ = nullptr;
    // Each step's own cause: a full disk often shows only when the buffer is flushed or synced.
    if (error_number_ == 0 && std::fflush(stream) != 0) {
        failed(errno);
    }
    if (error_number_ == 0 && std::ferror(stream) != 0) {
        failed(EIO);
    }
    if (error_number_ == 0 && fsync(fileno(stream)) != 0) {
        failed(errno);
    }
    if (std::fclose(stream) != 0) {
        failed(errno);
    }
    closed_whole_ = error_number_ == 0;
    return closed_whole_;
}

bool WholeFile::place(const std::filesystem::path& path, Existing existing) {
    if (placed_ || !close_temporary()) {
        return false;
    }
    const int refused = existing == Existing::keep ? place_without_replacing(temporary_, path)
                        : std::rename(temporary_.c_str(), path.c_str()) != 0 ? errno
                                                                             : 0;
    // Only the naming failed: the temporary is whole, and another name may be tried.
    error_number_ = refused;
    error_ = refused != 0 ? std::strerror(refused) : "";
    placed_ = refused == 0;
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

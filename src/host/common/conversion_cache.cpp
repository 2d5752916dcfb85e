#include "host/common/conversion_cache.h"

#include "host/common/conversion_record.h"
#include "host/common/whole_file.h"

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace pip {

std::filesystem::path ConversionCache::entry_path(const ContentKey& key) const {
    char name[80];
    std::snprintf(name, sizeof name, "%016llx-%llu-v%d.outline",
                  static_cast<unsigned long long>(key.hash),
                  static_cast<unsigned long long>(key.bytes), converter_version);
    return folder_ / name;
}

std::optional<Conversion> ConversionCache::find(const ContentKey& key) const {
    const int fd = open(entry_path(key).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat status {};
    std::string record;
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uintmax_t>(status.st_size) <= largest_conversion_record_bytes) {
        // One byte more than it says, so that a file that grew meanwhile is seen to be too long.
        record.resize(static_cast<std::size_t>(status.st_size) + 1);
        std::size_t got = 0;
        while (got < record.size()) {
            const ssize_t n = read(fd, record.data() + got, record.size() - got);
            if (n <= 0) {
                break; // the end, or a failure: what was read is judged as it is
            }
            got += static_cast<std::size_t>(n);
        }
        record.resize(got);
    }
    close(fd);
    return read_conversion_record(record, key);
}

void ConversionCache::keep(const ContentKey& key, const Conversion& conversion) const {
    std::error_code ignored;
    std::filesystem::create_directories(folder_.parent_path(), ignored);
    // The folder is the user's alone, as the cache's standard has it.
    mkdir(folder_.c_str(), 0700);
    std::string error;
    write_whole_file(entry_path(key), conversion_record(conversion, key), error);
}

} // namespace pip

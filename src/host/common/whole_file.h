// Files that are whole or absent. Everything the program writes goes first into a private
// temporary file in the folder of its final name: an unnamed one where the system has them, else
// a hidden name created exclusively, never through a link. It is flushed and synced with every
// error checked, and only then takes its name by a rename or a link. A full disk, a failed write
// or the program killed halfway leaves no partial file under the final name (and, with an
// unnamed temporary, nothing at all); a link planted at the name is replaced, never written
// through. A file may be written into a folder the caller holds open, by a name relative to it:
// what happens to the folder's path meanwhile (a link swapped in) does not move the file.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace pip {

// What placing a file does when its name is taken: replace what is there, or keep it and fail
// with EEXIST (a save that must never overwrite an earlier one).
enum class Existing { replace, keep };

class WholeFile {
  public:
    // Opens the temporary beside path; stream() is null, with error() saying why, if it cannot.
    explicit WholeFile(const std::filesystem::path& path);
    // The same in the folder open as folder (a descriptor the caller keeps open until the file
    // is placed), for a file of the given name in it.
    WholeFile(int folder, const std::filesystem::path& name);
    // Removes the temporary unless it was placed.
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // The temporary's stream; null when it could not be made (or once it is closed).
    std::FILE* stream() const { return stream_; }
    // Writes bytes; the first failure is kept with its cause, and later writes do nothing.
    bool write(std::string_view bytes);
    // Notes a failure a writer met on the stream itself; placing then fails with it.
    void fail(const std::string& why);

    // Finishes writing (once) and gives the file the name path, which must be in the folder the
    // temporary was made in (for a file made in an open folder, a name relative to it). With
    // Existing::keep a taken name fails with error_number() EEXIST and the temporary stays, so
    // another name may be tried.
    bool place(const std::filesystem::path& path, Existing existing);
    // place() under the name given at the start, replacing what is there.
    bool commit() { return place(path_, Existing::replace); }

    const std::string& error() const { return error_; }
    int error_number() const { return error_number_; }

  private:
    void open_temporary();
    void adopt(int fd);
    bool finish_writing();
    bool close_stream();
    int name_file(const std::filesystem::path& path, Existing existing);
    bool failed(int error_number);

    std::filesystem::path path_;
    int base_; // the folder that path_, folder_ and temporary_ are relative to, or AT_FDCWD
    std::filesystem::path folder_;
    std::filesystem::path temporary_; // the named temporary; empty for an unnamed file
    std::FILE* stream_ = nullptr;
    bool unnamed_ = false;
    bool finished_ = false;
    bool written_ = false; // flushed and synced with nothing lost
    bool placed_ = false;
    std::string error_;
    int error_number_ = 0;
};

// Writes bytes as the whole file path, replacing what is there; false with error set on failure.
bool write_whole_file(const std::filesystem::path& path, std::string_view bytes,
                      std::string& error);

} // namespace pip

// Converted outlines kept between runs of the window, so that a picture is converted once and
// read at once on the next start: one file a picture in the cache folder, named by the picture
// file's content key and the converter's version, written whole or not at all. An entry is
// read back as any outside file is: only a regular file, never through a link, at most
// largest_conversion_record_bytes, and only a record that reads back whole and sound
// (host/common/conversion_record.h); anything else is passed over, and the conversion made
// anew replaces it.
#pragma once

#include "host/common/content_key.h"
#include "pictures/own_conversion.h"

#include <filesystem>
#include <optional>

namespace pip {

class ConversionCache {
  public:
    explicit ConversionCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<Conversion> find(const ContentKey& key) const;
    // Keeps conversion under key. A folder that cannot be made or written keeps nothing, and
    // says nothing: the cache only saves time.
    void keep(const ContentKey& key, const Conversion& conversion) const;

    // Where the entry of key goes.
    std::filesystem::path entry_path(const ContentKey& key) const;

  private:
    std::filesystem::path folder_;
};

} // namespace pip

// The colouring pages' booklet: a PDF of A4 sheets in landscape, each with one black-and-white
// picture centred at its print size and kept as a 1-bit grey image, so that a printer gets the
// very dots of the PNG pages. A PDF of a few images needs only a handful of objects, so it is
// written directly: for each sheet its image, the drawing that places the image and the sheet;
// then the page tree, the document's title and its root, and the table of where each
// object starts. The same pictures always give the same bytes.
#pragma once

#include "host/common/picture_scale.h"
#include "host/common/whole_file.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pip {

class Booklet {
  public:
    // A booklet to be written at path, named title in its document information, its pictures
    // printed at dots_per_inch. ok() says whether the file could be begun.
    Booklet(const std::filesystem::path& path, std::string title, int dots_per_inch);

    // A sheet with picture centred on it; false, with error() saying why, when it cannot be
    // written.
    bool add(const BlackAndWhite& picture);
    // Ends the booklet; it takes its name only once it is whole. False, with error() saying why,
    // when it cannot be written.
    bool finish();

    bool ok() const { return file_.stream() != nullptr && file_.error().empty(); }
    const std::string& error() const { return file_.error(); }

  private:
    void put(std::string_view bytes);
    void begin_object(int number);

    WholeFile file_;
    std::string title_;
    double points_per_dot_;
    std::uint64_t written_ = 0;
    std::vector<std::uint64_t> object_starts_; // by object number; 0 is the table's free entry
    std::vector<int> sheets_;
};

} // namespace pip

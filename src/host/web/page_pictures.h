// The browser's own pictures: added on the device with the bar's "Add a picture" control (a
// file, or the camera on a phone), kept in the page's storage (IndexedDB) with their converted
// outline, and removed there, after a question, with the bar's remove control. The page
// (page_pictures.js) does the storing and the browser's decoding of the image; the conversion
// is the window's own code, fed the decoded rows a band at a time while the page is idle.
//
// Everything enters the book the same way, as a stored record of a converted outline
// (host/common/conversion_record.h), read back here: a picture just converted, and after a
// reload every stored one; a record that does not read back (another converter's, damaged) is
// converted again from the stored image. The chooser loop takes the changes in between its
// passes, in the order the pictures were added.
#pragma once

#include "pictures/own_conversion.h"
#include "pictures/own_pictures.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pip {

class PagePictures final : public OwnPictureFeed {
  public:
    const OwnPictures& pictures() const override { return pictures_; }
    // Opens the page's storage and brings the stored pictures in.
    void begin() override;
    std::optional<std::size_t> take_changes() override;

    // The page's side, through the exported calls of page_pictures.cpp.
    // A conversion of a width x height image; false when it is too big to take.
    bool start_conversion(int width, int height);
    // rows more rows of RGBA samples, top first.
    void add_rows(const std::uint8_t* rgba, int rows);
    // The record of the finished conversion; empty, with why said, when it is no colouring page.
    const std::string& finish_conversion();
    const std::string& why() const { return why_; }
    // The stored picture id (the page's key, in the order of adding) from its record; false when
    // the record does not read back.
    bool restore(int id, std::string name, std::string_view record);
    void remove(int id);
    void set_coming(int count) {
        coming_ = count;
        changed_ = true;
    }

  private:
    std::map<int, OwnPicture> by_id_;
    std::vector<int> shown_ids_; // in the loop's pictures
    int coming_ = 0;
    bool changed_ = false;
    OwnPictures pictures_;

    std::optional<PageConverter> converter_;
    int width_ = 0;
    std::string record_;
    std::string why_;
};

} // namespace pip

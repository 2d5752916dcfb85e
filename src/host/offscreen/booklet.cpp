#include "host/offscreen/booklet.h"

#include "platform/version.h"

#include <charconv>
#include <cstdio>
#include <utility>
#include <zlib.h>

namespace pip {

namespace {

// A4 in landscape, in PDF points of 1/72 inch.
constexpr double sheet_width_pt = 841.89;
constexpr double sheet_height_pt = 595.28;

// The objects of the whole document; each sheet's three follow them.
constexpr int root_object = 1;
constexpr int page_tree_object = 2;
constexpr int information_object = 3;
constexpr int first_sheet_object = 4;

// A length in points as PDF writes numbers: a point, never a comma, and no more than three
// decimals.
std::string number(double value) {
    char text[32];
    char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3).ptr;
    while (end[-1] == '0') {
        --end;
    }
    if (end[-1] == '.') {
        --end;
    }
    return {text, end};
}

std::string reference(int object) {
    return std::to_string(object) + " 0 R";
}

} // namespace

Booklet::Booklet(const std::filesystem::path& path, std::string title, int dots_per_inch)
    : file_(path), title_(std::move(title)), points_per_dot_(72.0 / dots_per_inch),
      object_starts_(first_sheet_object, 0) {
    // The second line's high bytes tell programs that look that the file is binary.
    put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

void Booklet::put(std::string_view bytes) {
    written_ += bytes.size();
    file_.write(bytes);
}

void Booklet::begin_object(int number) {
    if (object_starts_.size() <= static_cast<std::size_t>(number)) {
        object_starts_.resize(static_cast<std::size_t>(number) + 1);
    }
    object_starts_[static_cast<std::size_t>(number)] = written_;
    put(std::to_string(number) + " 0 obj\n");
}

bool Booklet::add(const BlackAndWhite& picture) {
    uLongf packed_size = compressBound(static_cast<uLong>(picture.bytes.size()));
    std::vector<Bytef> packed(packed_size);
    if (compress2(packed.data(), &packed_size, picture.bytes.data(),
                  static_cast<uLong>(picture.bytes.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
        file_.fail("out of memory");
        return false;
    }
    const int image = first_sheet_object + static_cast<int>(sheets_.size()) * 3;
    const int drawing = image + 1;
    const int sheet = image + 2;

    begin_object(image);
    put("<< /Type /XObject /Subtype /Image /Width " + std::to_string(picture.width) + " /Height " +
        std::to_string(picture.height) +
        " /ColorSpace /DeviceGray /BitsPerComponent 1 /Filter /FlateDecode /Length " +
        std::to_string(packed_size) + " >>\nstream\n");
    put(std::string_view(reinterpret_cast<const char*>(packed.data()), packed_size));
    put("\nendstream\nendobj\n");

    // The image's unit square stretched to its print size, its lower left corner placed so that
    // it sits in the middle of the sheet.
    const double width = picture.width * points_per_dot_;
    const double height = picture.height * points_per_dot_;
    const std::string place = "q " + number(width) + " 0 0 " + number(height) + " " +
                              number((sheet_width_pt - width) / 2) + " " +
                              number((sheet_height_pt - height) / 2) + " cm /Picture Do Q\n";
    begin_object(drawing);
    put("<< /Length " + std::to_string(place.size()) + " >>\nstream\n" + place +
        "endstream\nendobj\n");

    begin_object(sheet);
    put("<< /Type /Page /Parent " + reference(page_tree_object) + " /MediaBox [ 0 0 " +
        number(sheet_width_pt) + " " + number(sheet_height_pt) +
        " ] /Resources << /XObject << /Picture " + reference(image) + " >> >> /Contents " +
        reference(drawing) + " >>\nendobj\n");
    sheets_.push_back(sheet);
    return ok();
}

bool Booklet::finish() {
    std::string kids;
    for (const int sheet : sheets_) {
        kids += reference(sheet) + " ";
    }
    begin_object(page_tree_object);
    put("<< /Type /Pages /Kids [ " + kids + "] /Count " + std::to_string(sheets_.size()) +
        " >>\nendobj\n");
    // The title and the program's name hold no brackets or backslashes to escape.
    begin_object(information_object);
    put("<< /Title (" + title_ + ") /Creator (" + program_name_and_version + ") >>\nendobj\n");
    begin_object(root_object);
    put("<< /Type /Catalog /Pages " + reference(page_tree_object) + " >>\nendobj\n");

    // Where each object starts, in entries of exactly 20 bytes.
    const std::uint64_t table_start = written_;
    std::string table = "xref\n0 " + std::to_string(object_starts_.size()) + "\n";
    table += "0000000000 65535 f \n";
    for (std::size_t object = 1; object < object_starts_.size(); ++object) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010llu 00000 n \n",
                      static_cast<unsigned long long>(object_starts_[object]));
        table += entry;
    }
    put(table);
    put("trailer\n<< /Size " + std::to_string(object_starts_.size()) + " /Root " +
        reference(root_object) + " /Info " + reference(information_object) + " >>\nstartxref\n" +
        std::to_string(table_start) + "\n%%EOF\n");
    return file_.commit();
}

} // namespace pip

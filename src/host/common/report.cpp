/*
 * Builds a message's line from its place and its quoted words, and writes it out.
 */
#include "host/common/report.h"

#include "host/common/printable.h"

namespace pip {

namespace {

constexpr std::string_view program_prefix = "pippaloo: ";

} // namespace

Message& Message::at(std::string_view file, int line) {
    place_ = printable(file) + ":" + std::to_string(line);
    return *this;
}

Message& Message::at(std::string_view file) {
    place_ = printable(file);
    return *this;
}

void Message::add(Outside part) {
    text_ += printable(part.text, most_quoted_characters, part.path ? Keep::end : Keep::start);
}

std::string Message::line() const {
    // A place replaces the program's prefix: "a.txt:3" with the words "bad word" gives "a.txt:3:
    // bad word".
    std::string out = place_.empty() ? std::string(program_prefix) : place_ + ": ";
    out += text_;
    out += '\n';
    return out;
}

bool report(const Message& message, std::FILE* to) {
    const std::string whole = message.line();
    // The flush counts too, as buffered bytes can still fail to go out after fwrite succeeds.
    return to != nullptr && std::fwrite(whole.data(), 1, whole.size(), to) == whole.size() &&
           std::fflush(to) == 0;
}

} // namespace pip

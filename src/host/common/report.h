// The one way a message reaches the user: a line on standard error, "pippaloo: " and then the
// message, or "FILE:LINE: " for a message about a line of a file the user gave (a script).
//
// A Message is built of parts. Our own words go in as string literals; whatever came from
// outside the program (a file name, a path, an argument, a script's words, a library's or the
// system's reason) goes in as outside(text), or outside_path(path) for a path of a file or a
// folder the program works on (cut at its start, so that a long one still shows the file's
// name), and is quoted through printable(), so that no control byte, bidirectional override or
// megabyte-long word reaches the terminal. A std::string cannot go in bare: the writer says
// which it is, outside(text) or ours(text) for words the program made itself (a number, a list
// of option names).
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace pip {

// Text from outside the program, quoted through printable() wherever a message shows it.
struct Outside {
    std::string_view text;
    bool path = false; // a long one shows its end
};
constexpr Outside outside(std::string_view text) {
    return {text};
}
// A file's or a folder's path from outside, quoted the same way but cut at its start.
constexpr Outside outside_path(std::string_view path) {
    return {path, true};
}

// Words the program made itself at run time, shown as they are.
struct Ours {
    std::string_view text;
};
constexpr Ours ours(std::string_view text) {
    return {text};
}

class Message {
  public:
    Message() = default;
    template <class... Parts> explicit Message(const Parts&... parts) { (add(parts), ...); }

    // The message is about line of file (a script); file is quoted like any outside text.
    Message& at(std::string_view file, int line);
    // The message is about file as a whole: "FILE: ...".
    Message& at(std::string_view file);

    // More words at the end, as the constructor takes them.
    template <class... Parts> Message& then(const Parts&... parts) {
        (add(parts), ...);
        return *this;
    }

    // The whole line as report() prints it, newline included.
    std::string line() const;
    // The words alone, without the prefix or the place.
    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }

  private:
    template <std::size_t N> void add(const char (&words)[N]) { text_.append(words, N - 1); }
    void add(Outside part);
    void add(Ours part) { text_ += part.text; }
    void add(const Message& message) { text_ += message.text_; }
    void add(int number) { text_ += std::to_string(number); }
    // Say outside(text) or ours(text).
    void add(const std::string&) = delete;
    void add(std::string_view) = delete;

    std::string text_;
    std::string place_; // "FILE:LINE", or empty for the program's own prefix
};

// Prints message's line to (standard error unless a test says otherwise). Returns whether the
// whole line went out.
bool report(const Message& message, std::FILE* to = stderr);

} // namespace pip

#include "host/headless/headless_main.h"

#include "host/common/own_picture_files.h"
#include "host/headless/headless_host.h"
#include "host/headless/outputs.h"
#include "host/headless/script.h"
#include "host/offscreen/gallery.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace pip {

namespace {

constexpr int status_failure = 1;
constexpr int status_bad_input = 2;

struct HeadlessCommandLine {
    std::string script;
    std::optional<std::string> tones;
    HeadlessOptions options;
};

int usage_error(const std::string& message) {
    std::fprintf(stderr, "pippaloo: %s (see pippaloo --help)\n", message.c_str());
    return status_bad_input;
}

// The whole script; nothing when it cannot be read (errno says why).
std::optional<std::string> read_script(const std::string& name) {
    const bool from_stdin = name == "-";
    std::FILE* file = from_stdin ? stdin : std::fopen(name.c_str(), "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    std::string text;
    char block[4096];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) {
        text.append(block, got);
    }
    const bool failed = std::ferror(file) != 0;
    if (!from_stdin) {
        std::fclose(file);
    }
    return failed ? std::nullopt : std::optional<std::string>(std::move(text));
}

int run_script(const HeadlessCommandLine& command) {
    const auto text = read_script(command.script);
    if (!text) {
        std::fprintf(stderr, "pippaloo: cannot read %s: %s\n", command.script.c_str(),
                     std::strerror(errno));
        return status_failure;
    }
    const auto parsed = parse_script(*text);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        std::fprintf(stderr, "%s:%d: %s\n", command.script.c_str(), error->line,
                     error->message.c_str());
        return status_bad_input;
    }
    std::FILE* tones = nullptr;
    if (command.tones) {
        tones = std::fopen(command.tones->c_str(), "wb");
        if (tones == nullptr) {
            std::fprintf(stderr, "pippaloo: cannot write %s: %s\n", command.tones->c_str(),
                         std::strerror(errno));
            return status_failure;
        }
    }
    FileSink sink(command.script, tones, stdout);
    int status = status_failure;
    try {
        status = run_headless(std::get<Script>(parsed), command.options, sink);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pippaloo: %s\n", e.what());
    }
    if (tones != nullptr && std::fclose(tones) != 0) {
        std::fprintf(stderr, "pippaloo: cannot write %s: %s\n", command.tones->c_str(),
                     std::strerror(errno));
        status = status_failure;
    }
    return status;
}

} // namespace

int headless_main(int argc, char** argv) {
    HeadlessCommandLine command;
    std::optional<std::string> script;
    std::optional<std::string> gallery;
    std::optional<std::string> pictures;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        const bool takes_value = option == "--headless" || option == "--clock" ||
                                 option == "--tones" || option == "--gallery" ||
                                 option == "--pictures";
        if (takes_value && i + 1 >= argc) {
            return usage_error(std::string(option) + " needs a value");
        }
        if (option == "--headless") {
            script = argv[++i];
        } else if (option == "--clock") {
            const auto clock = parse_clock(argv[++i]);
            if (!clock) {
                return usage_error(std::string("bad --clock '") + argv[i] + "', expected HH:MM:SS");
            }
            command.options.clock_s = *clock;
        } else if (option == "--tones") {
            command.tones = argv[++i];
        } else if (option == "--gallery") {
            gallery = argv[++i];
        } else if (option == "--pictures") {
            pictures = argv[++i];
        } else if (option == "--no-mouse") {
            command.options.mouse = false;
        } else {
            return usage_error("unknown option '" + std::string(option) + "'");
        }
    }
    if (gallery && script) {
        return usage_error("--gallery and --headless are separate runs");
    }
    if (!gallery && !script) {
        return usage_error("--headless needs a script");
    }
    // A script sees own pictures only when it names them, so that its run stays the same on
    // every machine; the gallery shows the user's own as well.
    const OwnPictures own = pictures  ? read_own_pictures(*pictures, true, stderr)
                            : gallery ? read_own_pictures(default_pictures_folder(), false, stderr)
                                      : OwnPictures{};
    if (gallery) {
        return write_gallery(*gallery, &own);
    }
    command.script = *script;
    command.options.own_pictures = &own;
    return run_script(command);
}

} // namespace pip

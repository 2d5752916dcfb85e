// Reads the command line and hands it to the mode it asks for.
#include "host/common/run_modes.h"
#include "host/common/standard_output.h"
#include "host/headless/headless_main.h"
#include "host/offscreen/offscreen_main.h"
#include "host/sdl/window_main.h"
#include "platform/version.h"

#include <exception>
#include <new>
#include <span>
#include <string>

using namespace pip;

namespace {

constexpr int status_failure = 1;
constexpr int status_bad_command_line = 2;

// The overloads of one visitor, a lambda each.
template <class... Lambdas> struct Overloaded : Lambdas... { using Lambdas::operator()...; };
template <class... Lambdas> Overloaded(Lambdas...) -> Overloaded<Lambdas...>;

int run_mode(const RunMode& mode) {
    return std::visit(
        Overloaded{
            [](const WindowOptions& options) { return run_window(options); },
            [](const ScriptOptions& options) { return run_script(options); },
            [](const GalleryOptions& options) { return run_gallery(options); },
            [](const PagesOptions& options) { return run_pages(options); },
            [](const IconsOptions& options) { return run_icons(options); },
            [](HelpRequest) { return write_standard_output(help_text) ? 0 : status_failure; },
            [](VersionRequest) {
                return write_standard_output(std::string(program_name_and_version) + "\n")
                           ? 0
                           : status_failure;
            },
        },
        mode);
}

} // namespace

int main(int argc, char** argv) {
    guard_standard_streams();
    // Whatever a mode meets that it cannot go on from, running out of memory above all, ends
    // the run with one line, as a file that cannot be read does: never an abort.
    try {
        Message why;
        const std::optional<RunMode> mode =
            parse_command_line(std::span<const char* const>(
                                   argv + 1, static_cast<std::size_t>(argc > 1 ? argc - 1 : 0)),
                               why);
        if (!mode) {
            report(usage_error(why));
            return status_bad_command_line;
        }
        return run_mode(*mode);
    } catch (const std::bad_alloc&) {
        report(Message("out of memory"));
    } catch (const std::exception& e) {
        report(Message(outside(e.what())));
    }
    return status_failure;
}

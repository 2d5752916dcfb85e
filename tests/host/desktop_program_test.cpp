// The program as a desktop program: the manual page says what --help says, the menu entry and
// the metadata pass the desktop's own checks, and the install rules lay every file out.
#include "host/file_checks.h"
#include "host/offscreen/app_icon.h"
#include "platform/version.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <sys/wait.h>

namespace pip {
namespace {

const std::filesystem::path source_dir = PIPPALOO_SOURCE_DIR;
// The install test takes this file's parent as the build folder, so the program must lie directly
// in it.
const std::filesystem::path binary = PIPPALOO_BINARY;

// A status of -1 means that the pipe could not be opened or that the command did not exit by
// itself, for example because a signal ended it.
struct CommandRun {
    int status = -1;
    std::string output; // standard output and standard error together
};

// Takes one simple command: the redirection is added at the end, so in a list such as "a; b" it
// would cover b alone. The shell's own failures, such as 127 for an unknown command, come back as
// ordinary statuses.
CommandRun run(const std::string& command) {
    CommandRun result;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> block{};
    std::size_t got = 0;
    // Reads to the end before pclose, so a command that writes more than the pipe holds is not
    // left blocked. Just the bytes received are appended, since a block may come back partly
    // filled.
    while ((got = std::fread(block.data(), 1, block.size(), pipe)) > 0) {
        result.output.append(block.data(), got);
    }
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Makes a path one shell word, spaces included. The path itself must hold no single quote, which
// would end the word early.
std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Asks the same shell that run uses, so a tool found here is also found when a test starts it.
bool have(const std::string& tool) {
    return run("command -v " + tool).status == 0;
}

// A file that cannot be read gives an empty text; the tests notice because the words they look for
// are then not found.
std::string read_text(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// What a line of the manual page says once its macros and font changes are gone.
std::string plain(std::string line) {
    // The steps build on each other: a line .BI "\-\-scale " N loses its macro, then its escaped
    // hyphens and quotes, which leaves two spaces before N; the last step joins them to give
    // --scale N. Squeezing spaces earlier would leave the gap that the quotes had hidden.
    line = std::regex_replace(line, std::regex(R"(^\.(B|BI|I|IR|RB)\s+)"), "");
    line = std::regex_replace(line, std::regex(R"(\\f[BIRP])"), "");
    line = std::regex_replace(line, std::regex(R"(\\-)"), "-");
    line = std::regex_replace(line, std::regex("\""), "");
    return std::regex_replace(line, std::regex(R"(\s+)"), " ");
}

// Filled once from the manual page and once from --help, then compared field by field, so the
// order of entries counts as well as their words.
struct Manual {
    std::vector<std::string> usage; // the synopsis, a line a form
    std::vector<std::string> terms; // what each option and key item names, in order
};

// Walks the page line by line and remembers the section it is in. Synopsis lines are gathered into
// forms; in the options and keys sections the line after each .TP is taken as a term, and the rest
// is passed over.
Manual manual_page() {
    Manual manual;
    std::istringstream page(read_text(source_dir / "data" / "pippaloo.6"));
    std::string section;
    bool term_next = false;
    std::string usage;
    for (std::string line; std::getline(page, line);) {
        if (line.starts_with(".SH ")) {
            section = line.substr(4);
            continue;
        }
        if (section == "SYNOPSIS") {
            // A form may be spread over several source lines; they are joined with single spaces
            // until .br ends it.
            if (line == ".br") {
                manual.usage.push_back(usage);
                usage.clear();
            } else {
                usage += (usage.empty() ? "" : " ") + plain(line);
            }
            continue;
        }
        // The last form has no .br after it, so it is added at the first ordinary line of the next
        // section. Heading lines skip this step, which means that some section with text must
        // follow the synopsis.
        if (!usage.empty()) {
            manual.usage.push_back(usage);
            usage.clear();
        }
        if (term_next) {
            manual.terms.push_back(plain(line));
        }
        // Set after the check above, so the mark covers exactly the one line that follows .TP and
        // not the description after it.
        term_next = line == ".TP" && (section == "OPTIONS" || section == "KEYS");
    }
    // "[ --scale N ]" is written "[--scale N]" in the help.
    for (std::string& form : manual.usage) {
        form = std::regex_replace(std::regex_replace(form, std::regex(R"(\[ )"), "["),
                                  std::regex(R"( \])"), "]");
    }
    return manual;
}

// Everything up to the first empty line is usage, one form a line; after it only the item lines
// count. Standard error is read too, so a stray message would show up as a difference.
Manual help_text() {
    Manual help;
    std::istringstream text(run(quoted(binary) + " --help").output);
    bool in_usage = true;
    for (std::string line; std::getline(text, line);) {
        if (in_usage) {
            if (line.empty()) {
                in_usage = false;
                continue;
            }
            // Strips the label from the first line and the indent from the others, so "Usage:
            // pippaloo" and "       pippaloo" both become "pippaloo".
            line = std::regex_replace(line, std::regex(R"(^(Usage:)?\s+)"), "");
            help.usage.push_back(line.starts_with("Usage: ") ? line.substr(7) : line);
            continue;
        }
        std::smatch item;
        // An item is indented by exactly two spaces and ends at the first run of two or more: "
        // --scale N   text" gives "--scale N", with its single space kept. Headings without an
        // indent and continuation lines with a deeper one do not match.
        if (std::regex_match(line, item, std::regex(R"(  (\S.*?)(\s{2,}.*)?)"))) {
            help.terms.push_back(item[1]);
        }
    }
    return help;
}

TEST(DesktopProgram, HelpAndTheManualPageListTheSameFormsOptionsAndKeys) {
    const Manual manual = manual_page();
    const Manual help = help_text();
    // Two empty lists would be equal, so this guards the comparisons below against a program that
    // did not start or a layout that is no longer recognised.
    ASSERT_GE(help.terms.size(), 20u) << "every option and key of --help";
    EXPECT_EQ(help.usage, manual.usage);
    EXPECT_EQ(help.terms, manual.terms);
    // The comparison above cannot notice an entry missing from both sides, so a few are asked for
    // by name.
    for (const char* item : {"--kiosk", "--save-dir DIR", "--pages DIR", "F2, Ctrl+S", "Q"}) {
        EXPECT_NE(std::find(manual.terms.begin(), manual.terms.end(), item), manual.terms.end())
            << item;
    }
}

TEST(DesktopProgram, FileModesNeedAFolderAndNothingElse) {
    // In order: no folder, no folder, a second folder, and an option that does not belong to the
    // mode. Status 2 is the one the program gives for a wrong command line.
    for (const char* arguments : {"--pages", "--icons", "--pages a b", "--icons a --mute"}) {
        EXPECT_EQ(run(quoted(binary) + " " + arguments).status, 2) << arguments;
    }
}

// The manual page, the metadata and the package's change log are written by hand; the version
// they name must be the one the build gives the program.
TEST(DesktopProgram, TheManualPageMetadataAndPackageNameTheProgramsVersion) {
    const auto data = source_dir / "data";
    const std::string manual = read_text(data / "pippaloo.6");
    const std::string metainfo = read_text(data / "org.pippaloo.colors.metainfo.xml");
    const std::string title_line = manual.substr(0, manual.find('\n'));
    // The quotes around the name make the match exact: a title with "Pippaloo Colors 4.1ab" would
    // not pass for 4.1a. The search for the release and the one in the change log end in a quote
    // and a bracket for the same reason.
    EXPECT_NE(title_line.find('"' + std::string(program_name_and_version) + '"'), std::string::npos)
        << title_line;
    EXPECT_NE(metainfo.find("<release version=\"" + std::string(program_version) + "\""),
              std::string::npos);
    const std::string changelog = read_text(source_dir / "debian" / "changelog");
    // A Debian change log has its newest entry on top, so the first line alone decides.
    const std::string newest = changelog.substr(0, changelog.find('\n'));
    EXPECT_TRUE(newest.starts_with("pippaloo-colors (" + std::string(program_version) + ") "))
        << newest;
}

TEST(DesktopProgram, TheMenuEntryMetadataAndManualPagePassTheirChecks) {
    const auto data = source_dir / "data";
    const std::string desktop = read_text(data / "org.pippaloo.colors.desktop");
    const std::string metainfo = read_text(data / "org.pippaloo.colors.metainfo.xml");
    // The names that tie the three together and to the installed files.
    EXPECT_NE(desktop.find("\nExec=pippaloo\n"), std::string::npos);
    // The newline on each side demands a whole line, so neither a longer value nor a key that
    // merely ends in Icon can match.
    EXPECT_NE(desktop.find("\nIcon=org.pippaloo.colors\n"), std::string::npos);
    EXPECT_NE(metainfo.find("<id>org.pippaloo.colors</id>"), std::string::npos);
    EXPECT_NE(metainfo.find(">org.pippaloo.colors.desktop</launchable>"), std::string::npos);
    EXPECT_NE(metainfo.find("<binary>pippaloo</binary>"), std::string::npos);

    // Counts the tools that were found. Each is optional, and the checks of those present run
    // either way.
    int checked = 0;
    if (have("desktop-file-validate")) {
        const CommandRun check =
            run("desktop-file-validate " + quoted(data / "org.pippaloo.colors.desktop"));
        EXPECT_EQ(check.status, 0) << check.output;
        // A remark need not change the exit status, so the output has to be empty as well.
        EXPECT_EQ(check.output, "") << "not even a hint";
        ++checked;
    }
    if (have("appstreamcli")) {
        const CommandRun check = run("appstreamcli validate --no-net --pedantic " +
                                     quoted(data / "org.pippaloo.colors.metainfo.xml"));
        EXPECT_EQ(check.status, 0) << check.output;
        EXPECT_EQ(check.output.find("pedantic"), std::string::npos) << check.output;
        ++checked;
    }
    if (have("groff")) {
        // With -ww every warning is on and with -z the formatted page is not printed, so anything
        // in the output is a complaint.
        const CommandRun check = run("groff -man -Tutf8 -ww -z " + quoted(data / "pippaloo.6"));
        EXPECT_EQ(check.status, 0) << check.output;
        EXPECT_EQ(check.output, "") << "no warnings";
        ++checked;
    }
    // A skip does not hide a failure: if one of the checks above failed, the test still counts as
    // failed.
    if (checked < 3) {
        GTEST_SKIP() << "install desktop-file-utils, appstream and groff for every check";
    }
}

// The build folder's install rules, as a package lays them out: every file in its place with its
// mode, the icons the ones the program draws now, and the tree passes the desktop's checks. `make
// uninstall` then takes away every file it laid out.
TEST(DesktopProgram, TheInstallRulesLayOutEveryFileAndUninstallTakesThemAway) {
    if (!have("cmake") || !have("make")) {
        GTEST_SKIP() << "no cmake or make";
    }
    const ScratchFolder scratch("install");
    // The space in the name brings out any place in the install or uninstall rules where a path is
    // not quoted.
    const auto stage = scratch.path() / "stage dir";
    const auto build_dir = binary.parent_path();
    // DESTDIR puts the whole tree under the stage, while the prefix stays the one a package would
    // use, so nothing lands in the real /usr.
    const CommandRun installed = run("DESTDIR=" + quoted(stage) + " cmake --install " +
                                     quoted(build_dir) + " --prefix /usr");
    ASSERT_EQ(installed.status, 0) << installed.output;

    const auto usr = stage / "usr";
    // The games folder must be a relative path: joined to an absolute one, usr would be dropped
    // and the path would leave the stage.
    const auto program = usr / PIPPALOO_INSTALL_GAMESDIR / "pippaloo";
    const auto entry = usr / "share/applications/org.pippaloo.colors.desktop";
    // The drawn copies go beside the stage and not inside it, so they do not appear in the listing
    // of installed files.
    std::map<std::filesystem::path, std::filesystem::path> icons; // installed, then as drawn
    for (const int size : icon_sizes) {
        // A size of 48, for instance, gives the folder 48x48, the layout that the hicolor icon
        // theme uses.
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        icons[usr / "share/icons/hicolor" / folder / "apps/org.pippaloo.colors.png"] =
            scratch.path() / "drawn" / icon_file_name(size);
    }
    std::set<std::filesystem::path> expected = {
        program,
        entry,
        usr / "share/metainfo/org.pippaloo.colors.metainfo.xml",
        usr / "share/man/man6/pippaloo.6",
    };
    for (const auto& [installed_icon, drawn] : icons) {
        expected.insert(installed_icon);
    }
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(stage)) {
        if (!entry.is_directory()) {
            files.insert(entry.path());
        }
    }
    // Comparing whole sets works both ways: a missing file fails and so does an extra one. Folders
    // were left out of the listing.
    EXPECT_EQ(files, expected);
    using std::filesystem::perms;
    for (const auto& file : files) {
        // The mask keeps the set-user, set-group and sticky bits besides the nine ordinary ones,
        // so a stray one of those fails too.
        const perms mode = std::filesystem::status(file).permissions() & perms::mask;
        const perms wanted = file == program ? perms(0755) : perms(0644);
        EXPECT_EQ(mode, wanted) << file;
    }

    // Runs the staged copy and not the one in the build folder, so a program that cannot start
    // from its installed place is caught here.
    EXPECT_EQ(run(quoted(program) + " --version").output,
              std::string(program_name_and_version) + "\n");
    // The loop below needs these files; without them every comparison would fail with a misleading
    // message, so the test stops here instead.
    ASSERT_EQ(run(quoted(binary) + " --icons " + quoted(scratch.path() / "drawn")).status, 0);
    for (const auto& [installed_icon, drawn] : icons) {
        EXPECT_EQ(read_file(installed_icon), read_file(drawn)) << installed_icon;
    }
    if (have("desktop-file-validate") && have("appstreamcli")) {
        const CommandRun entry_check = run("desktop-file-validate " + quoted(entry));
        EXPECT_EQ(entry_check.status, 0) << entry_check.output;
        // The metadata with the menu entry it names, as installed.
        const CommandRun tree_check =
            run("appstreamcli validate-tree --no-net --pedantic " + quoted(stage));
        EXPECT_EQ(tree_check.status, 0) << tree_check.output;
    }

    // The destination, prefix and build folder have to match those of the install, or make would
    // look for the files elsewhere.
    const CommandRun removed =
        run("make --no-print-directory -C " + quoted(source_dir) +
            " uninstall DESTDIR=" + quoted(stage) + " PREFIX=/usr BUILD_DIR=" + quoted(build_dir));
    ASSERT_EQ(removed.status, 0) << removed.output;
    // Only the files have to be gone; folders left empty in the stage are not looked at.
    for (const auto& file : expected) {
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    }
}

} // namespace
} // namespace pip

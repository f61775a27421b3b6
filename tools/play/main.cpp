/*
 * Reads the flags, plays one script and turns the result into an exit status, with a thrown
 * failure printed as one FAILED message. The runner does its work in a folder that is either given
 * or made for this run; a folder made here is removed after success and failure alike.
 */
#include "play/command.h"
#include "play/runner.h"

#include <chrono>
#include <cstdlib>

namespace
{
namespace fs = std::filesystem;

constexpr std::string_view Usage = R"(Usage: harbourdale-play [flags] SCRIPT

  --pictures DIR     where screenshots go (default: "pictures" beside this program)
  --folder DIR       keep the phones' and the services' files here (default: a temporary folder)
  --set NAME=VALUE   give the script a variable
  --verbose          print each line, and the game's log

tests/play/README.md describes the language.
)";

fs::path MakeTemporaryFolder()
{
    // `mkdtemp` writes the name it chose over the X's, so the string must be writable and holds
    // the real path afterwards.
    std::string pattern = fs::temp_directory_path() / "harbourdale-play-XXXXXX";
    if (!mkdtemp(pattern.data()))
        Play::Fail("cannot make a folder in {}", fs::temp_directory_path().string());
    return pattern;
}

/// Returns the script; empty when only the help is wanted.
fs::path ReadFlags(std::span<char*> arguments, Play::RunOptions& options)
{
    fs::path script;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string flag = arguments[i];
        // Looks ahead without moving on; empty behind the last argument, which makes a flag that
        // needs a value fail below.
        const std::string value = i + 1 < arguments.size() ? arguments[i + 1] : "";
        if (flag == "--help")
            return {};
        // The order of the tests matters: `++i` runs only once the argument is neither `--verbose`
        // nor the script, and so skips the value. A second script name falls through to the
        // failure. Values split at the first sign, so `--set a=b=c` sets a to "b=c".
        if (flag == "--verbose")
            options.Verbose = true;
        else if (!flag.starts_with('-') && script.empty())
            script = flag;
        else if (++i; flag == "--pictures" && !value.empty())
            options.Pictures = fs::absolute(value);
        else if (flag == "--folder" && !value.empty())
            options.Folder = fs::absolute(value);
        else if (const std::size_t sign = value.find('='); flag == "--set" && sign != std::string::npos)
            options.Values[value.substr(0, sign)] = value.substr(sign + 1);
        else
            Play::Fail("cannot use '{}'; see --help", flag);
    }
    if (script.empty())
        Play::Fail("no script given; see --help");
    return script;
}

}

int main(int count, char** arguments)
{
    // Line by line even into a pipe; the game processes inherit this setting with the output they
    // share.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    fs::path temporary;
    int status = EXIT_SUCCESS;
    try
    {
        Play::RunOptions options;
        // The program's own path, so the default does not depend on the current folder.
        options.Pictures = fs::read_symlink("/proc/self/exe").parent_path() / "pictures";
        const fs::path script = ReadFlags(std::span(arguments, count).subspan(1), options);
        if (script.empty())
        {
            fmt::print("{}\n{}\n{}", Usage, Play::Runner::Help(), Play::DescribeVocabulary());
            return EXIT_SUCCESS;
        }
        // `temporary` is set only here, so a folder given with `--folder` is never deleted at the
        // end.
        if (options.Folder.empty())
            options.Folder = temporary = MakeTemporaryFolder();
        // Written after the flags are read, so it wins over `--set verbose=...`; the game reads it
        // to choose how much log to print.
        options.Values["verbose"] = Play::Answer(options.Verbose);

        // Local times must not depend on where the script is run.
        setenv("TZ", "UTC", 1);
        const auto start = std::chrono::steady_clock::now();
        // This runner lives only for the statement. Its game processes are gone, after a failure
        // too, before the folder is removed.
        Play::Runner(options).Play(script);
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        fmt::print("{} passed in {:.1f} s\n", script.filename().string(), taken.count());
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "FAILED: {}\n", error.what());
        status = EXIT_FAILURE;
    }

    // With an error code the removal does not throw over files it cannot delete, and the result of
    // the script stands.
    std::error_code ignored;
    if (!temporary.empty())
        fs::remove_all(temporary, ignored);
    return status;
}

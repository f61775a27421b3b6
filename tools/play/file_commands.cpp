// Placing and checking the files of the phone and the services. They work whether or not the game is running.

#include "foundation/persistence/compression.h"
#include "platform/files.h"
#include "play/command.h"

#include <glob.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Play
{
namespace
{
namespace fs = std::filesystem;
namespace Files = Platform::Files;
using Json = nlohmann::ordered_json;

// A pattern that matches nothing gives an empty list, not an error, so each caller decides what
// absence means. Paths come in glob's sorted order.
std::vector<fs::path> Matching(const fs::path& pattern)
{
    glob_t found{};
    glob(pattern.c_str(), 0, nullptr, &found);
    // The paths are copied before globfree releases the strings that gl_pathv points to.
    std::vector<fs::path> paths(found.gl_pathv, found.gl_pathv + found.gl_pathc);
    globfree(&found);
    return paths;
}

/// The one file that a pattern names; the pattern itself when there is none.
fs::path OneFile(const fs::path& pattern)
{
    const std::vector<fs::path> paths = Matching(pattern);
    if (paths.size() > 1)
        Fail("{} files match {}", paths.size(), pattern.string());
    // Handing back the pattern lets `write` and `set` make a file that does not exist yet.
    return paths.empty() ? pattern : paths.front();
}

// A missing file throws NothingToRead, which `wait` and `test` take as a condition that does not
// hold, so a script can wait for a file to appear.
std::string ReadBytes(const fs::path& file)
{
    std::optional<std::string> bytes = Files::Read(file);
    if (!bytes)
        throw NothingToRead("there is no file " + file.string());
    return *bytes;
}

// The extension alone decides, here and in WriteText, so what is copied from a .gzip to a plain
// file arrives unpacked.
std::string ReadText(const fs::path& file)
{
    return file.extension() == ".gzip" ? Velmora::Compression::Decompress(ReadBytes(file)) : ReadBytes(file);
}

void WriteText(const fs::path& file, const std::string& text)
{
    Files::Replace(file, file.extension() == ".gzip" ? Velmora::Compression::Compress(text) : text);
}

/// The entries of a log, as an array; a log that is not there yet has none.
Json ReadLog(const fs::path& file)
{
    Json entries = Json::array();
    std::istringstream lines(Files::Read(file).value_or(""));
    for (std::string line; std::getline(lines, line);)
        entries.push_back(Json::parse(line));
    return entries;
}

// A log becomes an array, so its members are reached by index: "0/name" is the `name` of its first
// line.
Json ReadJson(const fs::path& file)
{
    return file.extension() == ".jsonl" ? ReadLog(file) : Json::parse(ReadText(file));
}

/// "model/cities/0" and "/model/cities/0" name the same member; "/" is the whole document.
Json::json_pointer Pointer(const std::string& path)
{
    // A key that itself holds a slash must be written with ~1 in its place, as JSON Pointer asks.
    return Json::json_pointer(path == "/" ? "" : path.starts_with('/') ? path : "/" + path);
}

std::string TextAt(const Json& document, const std::string& path)
{
    // An absent member reads as "null", the same as one that is null. Strings lose their quotes,
    // so the text "5" and the number 5 look alike to a filter.
    const Json value = document.contains(Pointer(path)) ? document.at(Pointer(path)) : Json();
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// A word in double quotes is a string, and so is any other that is not JSON.
Json JsonOf(const Word& word)
{
    // So `5` becomes a number and `true` a boolean, while a quoted "5" and a bare hello become
    // strings.
    return word.Quoted || !Json::accept(word.Text) ? Json(word.Text) : Json::parse(word.Text);
}

void SetMember(const fs::path& file, Call& call)
{
    Json document = Files::Exists(file) ? ReadJson(file) : Json::object();
    // The member is taken in a statement of its own: an assignment evaluates its right side first,
    // which would take VALUE before MEMBER.
    const Json::json_pointer pointer = Pointer(call.Text());
    document[pointer] = JsonOf(call.Take());
    WriteText(file, document.dump());
}

/// Takes a log and the MEMBER=VALUE words that follow it, and returns the entries that agree with all of them.
Json TakeEntries(Call& call)
{
    Json entries = ReadLog(OneFile(call.Path()));
    // A word of one or two characters ends the filters, so a bare `=` after them is left for the
    // caller. The shortest filter is thus one like `a=1`.
    while (!call.AtEnd() && call.Peek().Text.size() > 2 && call.Peek().Text.find('=') != std::string::npos)
    {
        const std::string filter = call.Text();
        // Only the first sign splits the word: `query=a=b` keeps the entries whose `query` is
        // "a=b".
        const std::size_t sign = filter.find('=');
        // Erasing in place keeps the order of the log, which LastEntry relies on when it takes the
        // back.
        std::erase_if(entries.get_ref<Json::array_t&>(), [&](const Json& entry) {
            return TextAt(entry, filter.substr(0, sign)) != filter.substr(sign + 1);
        });
    }
    return entries;
}

void Write(Call& call)
{
    const fs::path file = OneFile(call.Path());
    WriteText(file, call.Text());
}

void Copy(Call& call)
{
    const fs::path from = OneFile(call.Path());
    const fs::path to = OneFile(call.Path());
    WriteText(to, ReadText(from));
}

void Remove(Call& call)
{
    // No match deletes nothing and is no failure; a folder goes with all that is in it.
    for (const fs::path& path : Matching(call.Path()))
        fs::remove_all(path);
}

void Truncate(Call& call)
{
    const fs::path file = OneFile(call.Path());
    // Cuts the bytes as stored, without unpacking, so a .gzip is left with a broken archive. A
    // count beyond the end keeps the whole file.
    Files::Replace(file, ReadBytes(file).substr(0, static_cast<std::size_t>(call.Integer())));
}

void Unset(Call& call)
{
    const fs::path file = OneFile(call.Path());
    // A JSON patch is a list of operations, hence the array around this one. Its `remove` throws
    // when the member is absent.
    const Json removal = {{"op", "remove"}, {"path", Pointer(call.Text()).to_string()}};
    WriteText(file, ReadJson(file).patch(Json::array({removal})).dump());
}

void Remote(Call& call)
{
    // The first word names the file, and the second, taken below, becomes its text just as given.
    const fs::path file = fs::path(call.State.Values.at("services")) / "remote-config" / (call.Text() + ".json");
    WriteText(file, call.Text());
}

std::string Member(Call& call)
{
    const Json document = ReadJson(OneFile(call.Path()));
    return TextAt(document, call.Text());
}

std::string Length(Call& call)
{
    const Json document = ReadJson(OneFile(call.Path()));
    const Json::json_pointer pointer = Pointer(call.Text());
    // An absent member counts as 0, like an empty array. A string or a number counts as 1, since
    // size() does not measure text.
    return Answer(document.contains(pointer) ? document.at(pointer).size() : 0);
}

std::string LastEntry(Call& call)
{
    // The filters go first, and the word they leave is the member to show.
    const Json entries = TakeEntries(call);
    if (entries.empty())
        throw NothingToRead("the log has no such entry");
    return TextAt(entries.back(), call.Text());
}

const Command commands[] = {
    {"write FILE TEXT", "replace a file; one named *.gzip is packed", Write, Needs::Nothing},
    {"copy FILE FILE", "copy a file", Copy, Needs::Nothing},
    {"remove PATTERN", "delete files or folders", Remove, Needs::Nothing},
    {"truncate FILE BYTES", "cut a file short", Truncate, Needs::Nothing},
    {"set FILE MEMBER VALUE", "set a member of a JSON file, making what is missing",
     [](Call& call) { SetMember(OneFile(call.Path()), call); }, Needs::Nothing},
    {"unset FILE MEMBER", "remove a member of a JSON file", Unset, Needs::Nothing},
    {"condition MEMBER VALUE", "set a member of conditions.json, such as `offline true`",
     [](Call& call) { SetMember(call.State.Values.at("conditions"), call); }, Needs::Nothing},
    {"remote KEY JSON", "publish a remote setting for the next fetch", Remote, Needs::Nothing},
};

const Probe probes[] = {
    {"files PATTERN", "how many files match", [](Call& call) { return Answer(Matching(call.Path()).size()); },
     Needs::Nothing},
    {"content FILE", "a file's text; one named *.gzip is unpacked",
     [](Call& call) { return ReadText(OneFile(call.Path())); }, Needs::Nothing},
    {"json FILE MEMBER", "a member of a JSON file, such as model/version; null when absent", Member, Needs::Nothing},
    {"length FILE MEMBER", "how many elements an array or object has", Length, Needs::Nothing},
    {"entries LOG [MEMBER=VALUE...]", "how many lines of a .jsonl log agree",
     [](Call& call) { return Answer(TakeEntries(call).size()); }, Needs::Nothing},
    {"last LOG [MEMBER=VALUE...] MEMBER", "a member of the last line that agrees", LastEntry, Needs::Nothing},
};

}
}

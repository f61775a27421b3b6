/*
 * Finds files below two root folders, with provided texts in front of them, and turns YAML into
 * values and typed records that stay in memory. A load runs from the text to the parsed tree to
 * the expanded one; a table goes a step further to a record, after which both trees are dropped.
 * The steps share one library object, whose content maps are keyed by relative file name.
 * Asynchronous requests wait in a queue, which the loading phase of a later frame works off
 * through the same functions.
 */
#include "engine/resources/resources.h"

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/resources/expander.h"
#include "engine/resources/yaml.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <typeindex>

namespace Engine
{
namespace
{

namespace fs = std::filesystem;

// `std::less<>` lets a `string_view` find an entry without a string being built first.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// Orders the tables by file and type, and finds one by a name that is not a string yet.
struct TableOrder
{
    using is_transparent = void;
    using Key = std::pair<std::string, std::type_index>;
    using Probe = std::pair<std::string_view, std::type_index>;

    static Probe View(const Key& key) { return {key.first, key.second}; }
    static Probe View(const Probe& probe) { return probe; }

    // Both sides are reduced to views, so stored keys and probes follow one order, which the map's
    // search depends on.
    bool operator()(const auto& left, const auto& right) const { return View(left) < View(right); }
};

struct Library
{
    // Recursive, because the functions nest: `FindColor` holds it while `LoadContent` takes it,
    // which in turn holds it while `ReadFile` takes it.
    std::recursive_mutex Lock;
    ByName<std::string> Provided;
    ByName<Value> Parsed;
    // The key keeps the arguments, so "Stand?seats=9" and "Stand?seats=8" have an entry each,
    // while `Parsed` holds one tree for both.
    ByName<Value> Expanded;
    // A null record stands for a table that was asked for but not read, so the next request tries
    // again.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>, TableOrder> Tables;
    std::optional<ByName<Color>> Palette;
};

Library& TheLibrary()
{
    // Never freed, so it outlasts the destruction of static objects.
    static auto* library = new Library;
    return *library;
}

const std::vector<fs::path>& Roots()
{
    static const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    // The order matters: `Locate` takes the first match, so a file in assets hides one of the same
    // name in generated.
    static const std::vector<fs::path> roots{programFolder / "assets", programFolder / "generated"};
    return roots;
}

std::string FileOf(std::string_view kind, std::string_view path)
{
    return fmt::format("{}/{}.yaml", kind, path);
}

std::string_view WithoutArguments(std::string_view path)
{
    return path.substr(0, path.find('?'));
}

/// "Stand?seats=9&roof=true" has the arguments {seats: 9, roof: true}.
Value ArgumentsOf(std::string_view path)
{
    std::string lines;
    // The text "?seats=9&roof=true" becomes the lines "seats: 9" and "roof: true", so arguments
    // get their types by the same rules as authored values.
    for (const char c : path.substr(WithoutArguments(path).size()))
        lines += c == '=' ? ": " : c == '?' || c == '&' ? "\n" : std::string(1, c);
    return lines.empty() ? Value() : ParseYaml(lines, std::string(path));
}

// The caller holds the lock. The map never moves its elements, so the pointer stays good while an
// expansion parses further files. Null if there is no such file.
const Value* ParsedContent(std::string_view kind, std::string_view path)
{
    const std::string file = FileOf(kind, path);
    auto& parsed = TheLibrary().Parsed;
    if (const auto found = parsed.find(file); found != parsed.end())
        return &found->second;
    const auto text = Resources::ReadFile(file);
    // The right side is evaluated first, so a text that fails to parse leaves no entry behind.
    return text ? &(parsed[file] = ParseYaml(*text, file, Dollars::Marked)) : nullptr;
}

std::optional<Color> FindColor(std::string_view name)
{
    Library& library = TheLibrary();
    const std::scoped_lock lock(library.Lock);
    if (!library.Palette)
    {
        // Filled apart from the library, so that a failure leaves `Palette` unset and the next
        // lookup starts over.
        ByName<Color> colors;
        for (const std::string& path : Resources::List("palettes", ".yaml"))
            for (const auto& [key, value] : Resources::LoadContent("palettes", path).Members())
            {
                const auto color = Color::FromHex(value.AsString());
                if (!color || !colors.emplace(key, *color).second)
                    value.Fail(fmt::format("\"{}\" is not a \"#rrggbb\" colour, or is named twice", key));
            }
        library.Palette = std::move(colors);
    }
    const auto found = library.Palette->find(name);
    return found == library.Palette->end() ? std::nullopt : std::optional(found->second);
}

/// A table that has been read keeps no content: loading it again would only hold it until the process ends.
bool IsTableRead(std::string_view kind, std::string_view path)
{
    Library& library = TheLibrary();
    const std::scoped_lock lock(library.Lock);
    // One record suffices, whatever its type.
    return kind == "tables" && std::ranges::any_of(library.Tables, [&](const auto& entry) {
               return entry.first.first == path && entry.second != nullptr;
           });
}

// The caller holds the lock. Records go too, so a pointer that `LoadTable` gave for this file is
// no longer valid afterwards.
void Forget(Library& library, const std::string& file)
{
    library.Parsed.erase(file);
    library.Expanded.erase(file);
    std::erase_if(library.Tables, [&](const auto& entry) { return FileOf("tables", entry.first.first) == file; });
}

void ForgetProvided()
{
    Library& library = TheLibrary();
    const std::scoped_lock lock(library.Lock);
    for (const auto& [file, text] : std::exchange(library.Provided, {}))
        Forget(library, file);
}

}

// Stands outside the unnamed namespace because `ResourceRequest` names it as a friend.
class RequestQueue
{
public:
    static std::shared_ptr<ResourceRequest> Add(std::string kind, std::string path)
    {
        auto request = std::make_shared<ResourceRequest>();
        Waiting().push_back({request, std::move(kind), std::move(path), Time::FrameCount()});
        return request;
    }

    static void Run()
    {
        auto& waiting = Waiting();
        // Entries stand in the order of their frames, so the first one from this frame ends the
        // loop. A request made by an `OnCompleted` handler therefore waits for a later frame.
        while (!waiting.empty() && waiting.front().Frame < Time::FrameCount())
        {
            // Taken out of the queue before any callback runs, since a callback may add to it.
            const Entry entry = std::move(waiting.front());
            waiting.pop_front();
            if (entry.Request->cancelled)
                continue;
            // After a failure or for a missing file the request still ends as done, with its
            // template left empty.
            Log::Guard([&] {
                if (!Resources::HasContent(entry.Kind, entry.Path) || IsTableRead(entry.Kind, entry.Path))
                    return;
                Resources::LoadContent(entry.Kind, entry.Path);
                if (entry.Kind == "templates")
                    entry.Request->loaded = Template(entry.Path);
            });
            // Set before the event is raised, so that a handler finds `IsDone` true.
            entry.Request->done = true;
            Log::Guard([&] { entry.Request->OnCompleted.Raise(); });
        }
    }

    // Requests that still wait are dropped without raising `OnCompleted`.
    static void Shutdown()
    {
        Waiting().clear();
        ForgetProvided();
    }

private:
    struct Entry
    {
        std::shared_ptr<ResourceRequest> Request;
        std::string Kind;
        std::string Path;
        int64_t Frame;
    };

    static std::deque<Entry>& Waiting()
    {
        static auto* waiting = new std::deque<Entry>;
        return *waiting;
    }
};

namespace
{
const Subscription loading = Frame::Join(Frame::Phase::Loading, RequestQueue::Run);
const Subscription shutdown = Frame::OnShutdown().Subscribe(&RequestQueue::Shutdown);
// The comma expression makes the call part of initialising a constant, so the lookup is installed
// without anyone calling for it.
[[maybe_unused]] const bool paletteInstalled = (SetPaletteLookup(FindColor), true);
}

namespace Resources
{

bool Exists(std::string_view file)
{
    Library& library = TheLibrary();
    const std::scoped_lock lock(library.Lock);
    // What is in memory answers first and spares a look at the disk.
    return library.Parsed.contains(file) || library.Provided.contains(file) || !Locate(file).empty();
}

std::string Locate(std::string_view file)
{
    // An error while looking counts as "not there" instead of throwing.
    std::error_code ignored;
    for (const fs::path& root : Roots())
        if (fs::is_regular_file(root / file, ignored))
            return root / file;
    return {};
}

std::optional<std::string> ReadFile(std::string_view file)
{
    {
        Library& library = TheLibrary();
        const std::scoped_lock lock(library.Lock);
        if (const auto found = library.Provided.find(file); found != library.Provided.end())
            return found->second;
    }
    // For an unknown file `Locate` gives an empty name, which fails to open and ends as `nullopt`.
    // A file without any bytes gives an empty text instead.
    const std::ifstream stream(Locate(file), std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> List(std::string_view folder, std::string_view extension)
{
    // The set sorts the names and merges those that occur in more than one place.
    std::set<std::string> found;
    std::error_code missingFolder;
    for (const fs::path& root : Roots())
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missingFolder))
            if (entry.path().extension() == extension)
                found.insert(entry.path().lexically_relative(root / folder).replace_extension());

    Library& library = TheLibrary();
    const std::scoped_lock lock(library.Lock);
    // With the folder "palettes", a provided "palettes/test/dark.yaml" is listed as "test/dark".
    for (const auto& [file, text] : library.Provided)
        if (file.starts_with(fmt::format("{}/", folder)) && file.ends_with(extension))
            found.insert(fs::path(file).lexically_relative(folder).replace_extension());
    return {found.begin(), found.end()};
}

std::optional<std::string> LoadText(std::string_view path)
{
    // The ".json" file wins if both exist.
    auto text = ReadFile(fmt::format("{}.json", path));
    return text ? text : ReadFile(fmt::format("{}.txt", path));
}

// The reference points into the library and holds until this content is released or its file is
// provided anew; loading other content does not move it.
const Value& LoadContent(std::string_view kind, std::string_view path)
{
    Library& library = TheLibrary();
    const std::scoped_lock lock(library.Lock);
    const std::string file = FileOf(kind, path);
    if (const auto found = library.Expanded.find(file); found != library.Expanded.end())
        return found->second;
    const Value* parsed = ParsedContent(kind, WithoutArguments(path));
    if (!parsed)
        throw ContentError(file + ": there is no such file");
    // Stored only once the expansion has succeeded, so a failed load is tried afresh next time.
    return library.Expanded[file] = ExpandContent(*parsed, ArgumentsOf(path), kind, ParsedContent);
}

bool HasContent(std::string_view kind, std::string_view path)
{
    return Exists(FileOf(kind, WithoutArguments(path)));
}

bool IsHeld(std::string_view kind, std::string_view path)
{
    Library& library = TheLibrary();
    const std::scoped_lock lock(library.Lock);
    return library.Expanded.contains(FileOf(kind, path));
}

void Release(std::string_view kind, std::string_view path)
{
    Library& library = TheLibrary();
    const std::scoped_lock lock(library.Lock);
    if (const auto found = library.Expanded.find(FileOf(kind, path)); found != library.Expanded.end())
        library.Expanded.erase(found);
    // The parsed tree is shared by all arguments, so the next load with other arguments may have
    // to parse the file again.
    if (const auto found = library.Parsed.find(FileOf(kind, WithoutArguments(path))); found != library.Parsed.end())
        library.Parsed.erase(found);
}

std::shared_ptr<ResourceRequest> LoadTemplateAsync(std::string path)
{
    return RequestQueue::Add("templates", std::move(path));
}

std::shared_ptr<ResourceRequest> LoadTableAsync(std::string path)
{
    return RequestQueue::Add("tables", std::move(path));
}

// Each pair of path and type has its own record. A missing file is looked for again on every call,
// so one that is provided later is found.
void* Detail::LoadTable(std::string_view path, const std::type_info& type, std::shared_ptr<void> (*read)(const Value&))
{
    auto& tables = TheLibrary().Tables;
    auto found = tables.find(TableOrder::Probe{path, type});
    if (found == tables.end())
        found = tables.try_emplace({std::string(path), type}).first;
    std::shared_ptr<void>& table = found->second;
    if (!table && HasContent("tables", path))
    {
        // If reading throws, the record stays null and the content stays held for the next
        // attempt.
        table = read(LoadContent("tables", path));
        Release("tables", path);
    }
    return table.get();
}

void Provide(std::string file, std::string text)
{
    Library& library = TheLibrary();
    const std::scoped_lock lock(library.Lock);
    // Drops what was built from the former text; otherwise the next load would answer from memory
    // and never see the new one.
    Forget(library, file);
    library.Provided[std::move(file)] = std::move(text);
}

}
}

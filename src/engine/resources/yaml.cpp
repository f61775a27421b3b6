/*
 * Builds a `Value` tree from the events of the yaml-cpp parser. Containers under construction lie
 * on a stack: a start event pushes one, scalars go into the topmost, and an end event pops it and
 * adds it to the one below. Each value gets its file and line on the way, and unquoted scalars get
 * their type here.
 */
#include "engine/resources/yaml.h"

#include "engine/core/errors.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

namespace Engine
{
namespace
{

// Origins hold a bare `const char*`, so the names are never freed, and a set does not move its
// elements. The mutex lets several threads parse at once.
const char* Intern(const std::string& file)
{
    static std::mutex lock;
    static auto* names = new std::set<std::string>;
    const std::scoped_lock guard(lock);
    return names->insert(file).first->c_str();
}

Value FromUnquoted(const std::string& text, Dollars dollars)
{
    if (text == "true" || text == "false")
        return text == "true";
    const char* end = text.data() + text.size();
    // The filter keeps words such as "inf" and "nan" as text, which `from_chars` would take for
    // numbers.
    if (text.find_first_not_of("0123456789-+.eE") == std::string::npos && !text.empty())
    {
        int64_t integer = 0;
        // The whole text must be consumed: "12" is an integer, "1.5" goes on to the next test, and
        // "1-2" stays text. An integer beyond 64 bits also goes on and becomes a real.
        if (const auto parsed = std::from_chars(text.data(), end, integer);
            parsed.ptr == end && parsed.ec == std::errc())
            return integer;
        if (double real = 0; std::from_chars(text.data(), end, real).ptr == end)
            return real;
    }
    if (dollars == Dollars::Marked && text.find('$') != std::string::npos)
        return UnquotedMark + text;
    return text;
}

class TreeReader : public YAML::EventHandler
{
public:
    TreeReader(const char* file, Dollars dollars) : file(file), dollars(dollars) {}

    Value Result;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(At(mark, Value()), anchor); }
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Add(anchored[anchor], YAML::NullAnchor); }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override
    {
        // Keys stay text even if they look like a number, as `Add` reads them as strings. The
        // parser tags plain scalars "?", so a quoted "12" stays text too.
        const bool isKey = !open.empty() && open.back().Container.IsObject() && !open.back().Key;
        Add(At(mark, isKey || tag != "?" ? Value(text) : FromUnquoted(text, dollars)), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override
    {
        open.push_back({At(mark, Value::Array()), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override
    {
        open.push_back({At(mark, Value::Object()), anchor});
    }

private:
    struct Unfinished
    {
        Value Container;
        YAML::anchor_t Anchor;
        // Set between a key and its value; empty while the map waits for a key.
        std::optional<Value> Key;
    };

    Value At(const YAML::Mark& mark, Value value) const
    {
        // The parser counts lines from zero.
        value.SetOrigin({file, mark.line + 1});
        return value;
    }

    // For "a: [1, 2]" the map takes "a" as its key, the list collects 1 and 2, and the closed list
    // then arrives here as the value of "a".
    void Add(Value value, YAML::anchor_t anchor)
    {
        if (anchor != YAML::NullAnchor)
            anchored[anchor] = value;
        if (open.empty())
            Result = std::move(value);
        else if (Unfinished& top = open.back(); top.Container.IsArray())
            top.Container.Append(std::move(value));
        else if (!top.Key)
            top.Key = std::move(value);
        else
        {
            if (top.Container.Find(top.Key->AsString()))
                top.Key->Fail(fmt::format("\"{}\" is given twice", top.Key->AsString()));
            // A value that was left out takes the line of its key, so that a message about it
            // points there.
            if (value.IsNull())
                value.SetOrigin(top.Key->GetOrigin());
            top.Container.Members().push_back({top.Key->AsString(), std::move(value)});
            top.Key.reset();
        }
    }

    void Close()
    {
        Unfinished finished = std::move(open.back());
        // Popped first, so that `Add` sees the enclosing container on top.
        open.pop_back();
        Add(std::move(finished.Container), finished.Anchor);
    }

    const char* file;
    Dollars dollars;
    std::vector<Unfinished> open;
    std::map<YAML::anchor_t, Value> anchored;
};

}

Value ParseYaml(const std::string& text, const std::string& file, Dollars dollars)
{
    TreeReader reader(Intern(file), dollars);
    std::istringstream stream(text);
    try
    {
        YAML::Parser(stream).HandleNextDocument(reader);
    }
    catch (const YAML::Exception& error)
    {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
    // An empty document counts as a map without members, so callers need no special case.
    if (reader.Result.IsNull())
    {
        reader.Result = Value::Object();
        reader.Result.SetOrigin({Intern(file), 1});
    }
    return std::move(reader.Result);
}

}

/*
 * Converts JSON text to a `Value` tree and back. For reading, the parser reports events to
 * `TreeReader`, which keeps the unfinished containers on a stack and hands each one to its parent
 * when it closes; the outermost value ends up in `Result`. Writing walks the tree recursively and
 * appends to a single string.
 */
#include "engine/core/errors.h"
#include "engine/core/value.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace Engine
{
namespace
{

// The 64th container open at once is accepted, the 65th refused. This also bounds the recursion of
// `Write` for a parsed tree.
constexpr size_t MaxDepth = 64;

/// Builds a `Value` from the parser's events, which unlike its own trees need no recursion.
class TreeReader : public nlohmann::json_sax<nlohmann::json>
{
public:
    Value Result;

    bool null() override { return Add(Value()); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Value::Object()); }
    bool start_array(size_t) override { return Open(Value::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_unsigned(uint64_t value) override
    {
        // From 2^63 up the number no longer fits a signed integer and becomes a real, which may
        // lose its lowest digits.
        return value <= INT64_MAX ? Add(value) : Add(static_cast<double>(value));
    }

    bool key(std::string& name) override
    {
        // The key waits in its own object's entry, so it survives while a nested container is read
        // above it on the stack.
        open.back().Key = std::move(name);
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override
    {
        // The parser's own message quotes the text, which may hold anything.
        throw FormatError("Malformed JSON at byte " + std::to_string(position) + ".");
    }

private:
    bool Add(Value value)
    {
        if (open.empty())
            Result = std::move(value);
        else if (open.back().Content.IsArray())
            open.back().Content.Append(std::move(value));
        else
            open.back().Content.Set(open.back().Key, std::move(value));
        return true;
    }

    bool Open(Value container)
    {
        if (open.size() >= MaxDepth)
            throw FormatError("The JSON text is nested too deeply.");
        open.push_back({{}, std::move(container)});
        return true;
    }

    bool Close()
    {
        // The container must leave the stack before `Add` runs, since `Add` looks at the top to
        // find the parent. In `{"a":[1]}` the closing array then finds the object on top and is
        // stored under "a".
        Value finished = std::move(open.back().Content);
        open.pop_back();
        return Add(std::move(finished));
    }

    /// The unfinished containers, each with the key that its next value goes under.
    std::vector<Value::Member> open;
};

void WriteString(const std::string& text, std::string& out)
{
    // Printable ASCII without quotes or backslashes needs no escaping and is copied directly.
    // Anything else goes through the library, which replaces invalid UTF-8 instead of throwing.
    const bool isPlain =
        std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
    if (isPlain)
        ((out += '"') += text) += '"';
    else
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void WriteReal(double number, std::string& out)
{
    // JSON has no such numbers; as strings they read back.
    if (!std::isfinite(number))
        return WriteString(std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity", out);
    char buffer[32];
    // Without a precision, `to_chars` gives the shortest digits that read back as the same double;
    // they fit into 32 characters.
    const std::string_view digits(buffer, std::to_chars(buffer, std::end(buffer), number).ptr);
    out += digits;
    // Without a point or an exponent the number would read back as an integer, so 3 is written as
    // 3.0, while 1e+20 stays as it is.
    if (digits.find_first_of(".e") == std::string_view::npos)
        out += ".0";
}

void Write(const Value& value, int indent, int depth, std::string& out)
{
    const auto breakLine = [&](int level) {
        if (indent > 0)
            (out += '\n').append(static_cast<size_t>(indent) * static_cast<size_t>(level), ' ');
    };
    const auto writeAll = [&](char opening, const auto& entries, char closing, const auto& writeEntry) {
        out += opening;
        for (const auto& entry : entries)
        {
            // The first entry is recognised by its address, so `entries` must be the container
            // itself and its elements real references, not temporaries.
            if (&entry != &entries.front())
                out += ',';
            breakLine(depth + 1);
            writeEntry(entry);
        }
        // An empty container stays on one line, as `[]` or `{}`.
        if (!entries.empty())
            breakLine(depth);
        out += closing;
    };

    switch (value.GetKind())
    {
    case Value::Kind::Null: out += "null"; break;
    case Value::Kind::Real: WriteReal(value.AsDouble(), out); break;
    case Value::Kind::String: WriteString(value.AsString(), out); break;
    case Value::Kind::Array:
        writeAll('[', value.Items(), ']', [&](const Value& item) { Write(item, indent, depth + 1, out); });
        break;
    case Value::Kind::Object:
        writeAll('{', value.Members(), '}', [&](const Value::Member& member) {
            WriteString(member.Key, out);
            out += indent > 0 ? ": " : ":";
            Write(member.Content, indent, depth + 1, out);
        });
        break;
    default: out += value.AsText();
    }
}

}

Value Value::ParseJson(std::string_view text)
{
    // The parser takes a zero byte for the end, and would accept a text that is damaged from there on.
    if (text.find('\0') != std::string_view::npos)
        throw FormatError("Malformed JSON: it holds a zero byte.");
    TreeReader reader;
    // The returned flag needs no check: malformed text, including anything left over after the
    // value, reaches `parse_error`, which throws.
    nlohmann::json::sax_parse(text, &reader);
    return std::move(reader.Result);
}

std::string Value::ToJson(int indent) const
{
    std::string out;
    Write(*this, indent, 0, out);
    return out;
}

}

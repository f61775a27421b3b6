#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// A tree of plain data: what JSON and the content files are read into. Objects keep the order of their members, and
/// integers stay exact. Reading a value as the wrong kind throws, naming the file and line if it came from one.
class Value
{
public:
    enum class Kind : uint8_t
    {
        Null,
        Bool,
        Integer,
        Real,
        String,
        Array,
        Object
    };

    struct Member;

    /// Where a content file wrote this value. `File` is interned and lives as long as the process.
    struct Origin
    {
        const char* File = nullptr;
        int Line = 0;
    };

    Value();
    Value(std::nullptr_t) : Value() {}
    Value(std::string text);
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(double number);
    /// Keeps the float's shortest decimal form, so that 0.1f is written as 0.1.
    Value(float number);

    template <std::integral T>
    Value(T number) : Value(std::same_as<T, bool> ? Kind::Bool : Kind::Integer, static_cast<int64_t>(number))
    {
    }

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value) noexcept;
    ~Value();

    static Value Array(std::vector<Value> items = {});
    static Value Object();
    static Value Object(std::initializer_list<Member> members);

    /// Throws `FormatError` for a malformed text, and for one nested more than 64 levels deep.
    static Value ParseJson(std::string_view text);
    /// Compact unless an indentation is given.
    std::string ToJson(int indent = 0) const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    /// Numbers and truth values are also read from strings that spell them.
    bool AsBool() const;
    int64_t AsInteger() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    /// Any single value as text.
    std::string AsText() const;

    const std::vector<Value>& Items() const;
    std::vector<Value>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    /// The member, or null if there is none or this is no object.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    const Value* FindIgnoringCase(std::string_view key) const;
    /// The member, or a null value.
    const Value& operator[](std::string_view key) const;

    /// Replaces the member or appends it. A null value becomes an object first.
    Value& Set(std::string_view key, Value value);
    bool Remove(std::string_view key);
    /// A null value becomes an array first.
    void Append(Value item);

    Origin GetOrigin() const { return origin; }
    void SetOrigin(Origin where) { origin = where; }

    /// Throws `ContentError` with the file and line, or `FormatError` for a value that came from no content file.
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Origins and the order of members do not count.
    bool operator==(const Value& other) const;

private:
    Value(Kind kind, int64_t integer);
    void Expect(Kind expected, std::string_view name) const;

    Kind kind = Kind::Null;
    union {
        int64_t integer = 0;
        double real;
    } scalar;
    Origin origin;
    std::string text;
    std::vector<Value> items;
    std::vector<Member> members;
};

struct Value::Member
{
    std::string Key;
    Value Content;
};

/// Compares ASCII letters regardless of case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}

/*
 * Works out what a text in the content stands for. Substitute chooses the way: a text after "="
 * must compute, an unquoted one is tried as a formula and otherwise filled in as text, and a
 * quoted one is only filled in. Formula reads by recursive descent, from Conditional down to
 * Operand, each level binding tighter than the one above, and computes the value as it goes
 * without building a tree. All levels share the unread rest of the text and a failure flag that
 * stays set.
 */
#include "engine/resources/formula.h"

#include "engine/resources/yaml.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

namespace Engine
{
namespace
{

// The trigonometric functions take and give degrees; multiplying by this gives radians.
constexpr double Degree = std::numbers::pi / 180;

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Null, false, zero and the empty text are false. A list or map is true even when it is empty.
bool IsTrue(const Value& value)
{
    if (value.IsNumber())
        return value.AsDouble() != 0;
    return value.IsBool() ? value.AsBool() : !value.IsNull() && !(value.IsString() && value.AsString().empty());
}

// Whole results become integers again: 6 / 2 gives the integer 3, while 7 / 2 stays 3.5. The bound
// keeps the cast in range; infinity and NaN fail the test and stay doubles.
Value FromNumber(double number)
{
    return number == std::trunc(number) && std::abs(number) < 1e15 ? Value(static_cast<int64_t>(number))
                                                                   : Value(number);
}

// The same seeds give the same number on every run, from 0 up to but not including 1. Each seed is
// rounded to a 4096th, so 0.1 and 0.1001 both count as 410 and give the same result.
double Noise(const std::vector<double>& seeds)
{
    uint64_t state = 0x9e3779b97f4a7c15;
    for (const double seed : seeds)
    {
        state += static_cast<uint64_t>(std::llround(seed * 4096));
        state = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9;
        state = (state ^ (state >> 27)) * 0x94d049bb133111eb;
        state ^= state >> 31;
    }
    // The upper 53 bits are as many as a double holds exactly, so the result cannot round up to 1.
    return static_cast<double>(state >> 11) * 0x1p-53;
}

std::optional<double> CallNumeric(std::string_view name, const std::vector<double>& x)
{
    using Arguments = const std::vector<double>&;
    struct Function
    {
        std::string_view Name;
        /// Zero for any number of them.
        size_t ArgumentCount;
        double (*Compute)(Arguments);
    };
    static constexpr Function Functions[] = {
        {"sin", 1, [](Arguments a) { return std::sin(a[0] * Degree); }},
        {"cos", 1, [](Arguments a) { return std::cos(a[0] * Degree); }},
        {"tan", 1, [](Arguments a) { return std::tan(a[0] * Degree); }},
        {"atan2", 2, [](Arguments a) { return std::atan2(a[0], a[1]) / Degree; }},
        {"sqrt", 1, [](Arguments a) { return std::sqrt(a[0]); }},
        {"abs", 1, [](Arguments a) { return std::abs(a[0]); }},
        {"floor", 1, [](Arguments a) { return std::floor(a[0]); }},
        {"ceil", 1, [](Arguments a) { return std::ceil(a[0]); }},
        {"round", 1, [](Arguments a) { return std::round(a[0]); }},
        {"pow", 2, [](Arguments a) { return std::pow(a[0], a[1]); }},
        {"lerp", 3, [](Arguments a) { return std::lerp(a[0], a[1], a[2]); }},
        {"min", 0, [](Arguments a) { return std::ranges::min(a); }},
        {"max", 0, [](Arguments a) { return std::ranges::max(a); }},
        {"rand", 0, Noise},
    };
    // The count is checked before the call because the functions index `x` without looking. Those
    // that take any number rely on ListUntil, which gives at least one.
    for (const Function& function : Functions)
        if (function.Name == name && (function.ArgumentCount == 0 || function.ArgumentCount == x.size()))
            return function.Compute(x);
    return std::nullopt;
}

/// Computes while it reads. A text that is no formula only sets `Failed`, because most such texts are names.
class Formula
{
public:
    // Keeps a view and two references, so the text, its source and the variables must outlive the
    // formula.
    Formula(std::string_view text, const Value& source, const Variables& variables)
        : Rest(text), source(source), variables(variables)
    {
    }

    Value Whole()
    {
        Value result = Conditional();
        SkipSpaces();
        // Text left over means it was no formula: "3 foes" reads the 3 and then fails.
        Failed |= !Rest.empty();
        return result;
    }

    /// The variable whose dollar has just been read, with what is picked from it.
    Value Variable()
    {
        static const Value nothing;
        const std::string_view name = TakeName();
        const Value* value = variables.Find(name);
        // An unknown variable throws at once, even in a branch that is not taken, instead of
        // setting `Failed`.
        if (!value)
            source.Fail(fmt::format("there is no variable ${}", name));
        // A dot belongs to the variable only if its value can be picked from and a name character
        // follows. So the full stop in "$name." stays in the text.
        while ((value->IsArray() || value->IsObject()) && Rest.size() > 1 && Rest[0] == '.' && IsNameCharacter(Rest[1]))
        {
            Rest.remove_prefix(1);
            const std::string_view part = TakeName();
            // from_chars leaves `index` alone when it finds no digits, so "x" stays 0 and "2"
            // becomes 2. Any other name keeps the huge npos, which picks null from a list.
            size_t index = part.size() == 1 ? std::string_view("xyzw").find(part[0]) : std::string_view::npos;
            std::from_chars(part.data(), part.data() + part.size(), index);
            if (value->IsObject())
                value = &(*value)[part];
            else
                value = index < value->Items().size() ? &value->Items()[index] : &nothing;
        }
        return *value;
    }

    std::string_view Rest;
    bool Failed = false;
    /// Where the text has to be a formula, a variable's dollar may be left out.
    bool AllowBareNames = false;

private:
    void SkipSpaces() { Rest.remove_prefix(std::min(Rest.find_first_not_of(" \n"), Rest.size())); }

    bool Take(std::string_view token)
    {
        // Spaces are skipped even if the token does not follow. After a failure nothing more is
        // taken, which ends the loops and lets the calls return.
        SkipSpaces();
        const bool found = !Failed && Rest.starts_with(token);
        if (found)
            Rest.remove_prefix(token.size());
        return found;
    }

    std::string_view TakeName()
    {
        const std::string_view name(Rest.begin(), std::ranges::find_if_not(Rest, IsNameCharacter));
        Rest.remove_prefix(name.size());
        return name;
    }

    // True counts as 1 and false as 0. Any other kind that is no number fails the formula, unless
    // the branch being read is not taken.
    double Number(const Value& value)
    {
        if (value.IsNumber() || value.IsBool())
            return value.IsBool() ? value.AsBool() : value.AsDouble();
        Failed |= untaken == 0;
        return 0;
    }

    /// Reads a branch whose value may not count; there, a value of the wrong kind does no harm.
    Value Branch(bool counts, Value (Formula::*read)())
    {
        // A branch that is not taken must still be read, to move `Rest` past it. With $list null,
        // "$list ? len($list) : 0" gives 0, although len cannot use a null. Broken syntax fails in
        // either branch.
        untaken += !counts;
        Value value = (this->*read)();
        untaken -= !counts;
        return value;
    }

    Value Conditional()
    {
        Value condition = Either();
        if (!Take("?"))
            return condition;
        const bool holds = IsTrue(condition);
        Value ifTrue = Branch(holds, &Formula::Conditional);
        Failed |= !Take(":");
        Value ifFalse = Branch(!holds, &Formula::Conditional);
        return holds ? ifTrue : ifFalse;
    }

    // Gives the first true operand itself, not true or false: "$name || 'none'" is 'none' when the
    // name is empty.
    Value Either()
    {
        Value left = Both();
        while (Take("||"))
            if (Value right = Branch(!IsTrue(left), &Formula::Both); !IsTrue(left))
                left = std::move(right);
        return left;
    }

    // Unlike `||`, this gives true or false. The right side is read first in the expression, since
    // skipping it would leave it in `Rest`.
    Value Both()
    {
        Value left = Comparison();
        while (Take("&&"))
            left = IsTrue(Branch(IsTrue(left), &Formula::Comparison)) && IsTrue(left);
        return left;
    }

    // Takes one comparison at most: in "1 < 2 < 3" the last part stays unread and Whole fails.
    Value Comparison()
    {
        Value left = Sum();
        if (Take("=="))
            return left == Sum();
        if (Take("!="))
            return left != Sum();
        // The two-character signs come before "<" and ">", which would otherwise match first and
        // leave the "=" behind.
        if (Take("<="))
            return Number(left) <= Number(Sum());
        if (Take(">="))
            return Number(left) >= Number(Sum());
        if (Take("<"))
            return Number(left) < Number(Sum());
        if (Take(">"))
            return Number(left) > Number(Sum());
        return left;
    }

    // Works from left to right, and a text on the left makes "+" join: 'a' + 1 + 2 is "a12". With
    // the number on the left and a text on the right, the formula fails.
    Value Sum()
    {
        for (Value left = Product();;)
        {
            if (Take("-"))
                left = FromNumber(Number(left) - Number(Product()));
            else if (!Take("+"))
                return left;
            else if (const Value right = Product(); left.IsString() && !right.IsNull())
                left = left.AsString() + right.AsText();
            else
                left = FromNumber(Number(left) + Number(right));
        }
    }

    // The remainder takes the sign of the left side, so -1 % 4 is -1.
    Value Product()
    {
        for (Value left = Operand();;)
        {
            if (Take("*"))
                left = FromNumber(Number(left) * Number(Operand()));
            else if (Take("/"))
                left = FromNumber(Number(left) / Number(Operand()));
            else if (Take("%"))
                left = FromNumber(std::fmod(Number(left), Number(Operand())));
            else
                return left;
        }
    }

    Value Operand()
    {
        // A sign applies to the next operand only, so "!$a == 1" compares the negation of $a with
        // 1.
        if (Take("-"))
            return FromNumber(-Number(Operand()));
        if (Take("!"))
            return !IsTrue(Operand());
        if (Take("("))
        {
            Value inner = Conditional();
            Failed |= !Take(")");
            return inner;
        }
        if (Take("["))
            return Value::Array(ListUntil("]"));
        if (Take("'"))
        {
            // There is no escape, so the text ends at the next quote. Without one it runs to the
            // end, and the Take below fails.
            const std::string_view text = Rest.substr(0, Rest.find('\''));
            Rest.remove_prefix(text.size());
            Failed |= !Take("'");
            return text;
        }
        // The direct looks at `Rest` from here on rely on the failed Takes above having skipped
        // the spaces.
        if (Rest.size() > 1 && IsNameCharacter(Rest[1]) && Take("$"))
            return Variable();
        if (double number = 0; !Rest.empty() && ((Rest[0] >= '0' && Rest[0] <= '9') || Rest[0] == '.'))
        {
            const auto parsed = std::from_chars(Rest.data(), Rest.data() + Rest.size(), number);
            Failed |= parsed.ec != std::errc();
            Rest.remove_prefix(static_cast<size_t>(parsed.ptr - Rest.data()));
            return FromNumber(number);
        }
        return Named(TakeName());
    }

    // Reads an item before it looks for the closing sign, so "[]" and "f()" fail, and Call can use
    // its first argument unchecked.
    std::vector<Value> ListUntil(std::string_view closing)
    {
        std::vector<Value> items;
        do
            items.push_back(Conditional());
        while (Take(","));
        Failed |= !Take(closing);
        return items;
    }

    Value Named(std::string_view name)
    {
        // These words win over variables of the same name, which then need their dollar.
        if (name == "pi")
            return std::numbers::pi;
        if (name == "true" || name == "false")
            return name == "true";
        if (name == "null")
            return {};
        if (!name.empty() && Take("("))
            return Call(name, ListUntil(")"));
        if (AllowBareNames && variables.Find(name))
        {
            // Goes back to the start of the name, so that Variable reads it again together with
            // what is picked from it.
            Rest = std::string_view(name.begin(), Rest.end());
            return Variable();
        }
        Failed = true;
        return {};
    }

    Value Call(std::string_view name, const std::vector<Value>& arguments)
    {
        if (name == "len" && arguments[0].IsArray())
            return arguments[0].Items().size();
        if (name == "len" && arguments[0].IsString())
            return arguments[0].AsString().size();
        if (name == "pick" && arguments.size() == 2 && arguments[0].IsArray() && !arguments[0].Items().empty())
        {
            const auto count = std::ssize(arguments[0].Items());
            // The index is rounded down and wraps at both ends: with three items, 4 picks the
            // second and -1 the last.
            return arguments[0].Items()[(std::llround(std::floor(Number(arguments[1]))) % count + count) % count];
        }
        std::vector<double> numbers;
        for (const Value& argument : arguments)
            numbers.push_back(Number(argument));
        const auto result = CallNumeric(name, numbers);
        Failed |= !result && untaken == 0;
        return FromNumber(result.value_or(0));
    }

    const Value& source;
    const Variables& variables;
    // How many of the branches being read are not taken. Above zero, a wrong kind of value or an
    // unknown function does not fail the formula.
    int untaken = 0;
};

/// For a text that has to be a formula.
Value Compute(std::string_view text, const Value& source, const Variables& variables)
{
    Formula formula(text, source, variables);
    formula.AllowBareNames = true;
    Value result = formula.Whole();
    if (formula.Failed)
        source.Fail(fmt::format("cannot compute \"{}\"", text));
    return result;
}

// Replaces each variable and each ${formula} in the text. "$$" writes a single dollar, so "costs
// $$5" gives "costs $5", and a dollar before anything else stays as it is.
Value Interpolate(std::string_view text, const Value& source, const Variables& variables)
{
    const size_t length = text.size();
    std::string result;
    for (size_t dollar = 0; (dollar = text.find('$')) != std::string_view::npos;)
    {
        const bool isFirst = dollar == 0 && text.size() == length;
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        Value value = "$";
        if (const size_t closing = text.find('}'); text.starts_with('{') && closing != std::string_view::npos)
        {
            value = Compute(text.substr(1, closing - 1), source, variables);
            text.remove_prefix(closing + 1);
        }
        else if (text.starts_with('$'))
            text.remove_prefix(1);
        else if (!text.empty() && IsNameCharacter(text[0]))
        {
            Formula variable(text, source, variables);
            value = variable.Variable();
            text = variable.Rest;
        }
        // A text that is a single variable or ${formula} keeps the value's kind, so "$list" passes
        // on a list. With more text around it, the value has to be written out.
        if (isFirst && text.empty())
            return value;
        if (value.IsArray() || value.IsObject() || value.IsNull())
            source.Fail("only a number or a text can be written into a text");
        result += value.AsText();
    }
    return result.append(text);
}

}

const Value* Variables::Find(std::string_view name) const
{
    // Searched from the back, so a later value hides an earlier one of the same name, and the own
    // values hide the outer ones. The pointer leads into `Own` and lasts only until that grows.
    const auto found = std::ranges::find(Own.rbegin(), Own.rend(), name, &Value::Member::Key);
    return found != Own.rend() ? &found->Content : Outer ? Outer->Find(name) : nullptr;
}

Value Substitute(const Value& source, const Variables& variables)
{
    std::string_view text = source.AsString();
    const bool unquoted = text.starts_with(UnquotedMark);
    text.remove_prefix(unquoted);

    Value result;
    if (text.starts_with('=') && text.size() > 1)
        result = Compute(text.substr(1), source, variables);
    else
    {
        // Bare names stay disallowed, so plain words fail and remain text. With $a as 2, an
        // unquoted "$a + 1" gives 3, and "$a foes" fails as a formula and becomes "2 foes".
        Formula formula(text, source, variables);
        if (unquoted)
            result = formula.Whole();
        if (!unquoted || formula.Failed)
            result = Interpolate(text, source, variables);
    }
    // A variable's value that has an origin keeps it, so later mistakes point to where the value
    // was written.
    if (!result.GetOrigin().File)
        result.SetOrigin(source.GetOrigin());
    return result;
}

}

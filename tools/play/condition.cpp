/*
 * Works out the values and conditions in a script's words. The readers take words from the front
 * of one shared Call, so the order in which they run is the grammar: an optional `not`, a value
 * with its arithmetic, then perhaps a comparison and a second value. Values travel as text and are
 * parsed where they are used; arithmetic, an ordering or `~` on a text that is no number throws
 * NothingToRead.
 */
#include "play/condition.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Play
{
namespace
{

constexpr std::array Comparisons{"==", "!=", "<", "<=", ">", ">=", "~", "contains"};
constexpr std::array Operators{"+", "-", "*", "/"};
constexpr double AboutEqual = 0.01; // what `~` forgives, as a share of the larger side

bool NextIsOneOf(const Call& call, std::span<const char* const> keywords)
{
    return !call.AtEnd() && std::ranges::any_of(keywords, [&](const char* keyword) { return call.Peek().Is(keyword); });
}

double RequireNumber(const std::string& text)
{
    const auto number = ParseNumber(text);
    if (!number)
        throw NothingToRead(fmt::format("\"{}\" is not a number", text));
    return *number;
}

std::string ReadOperand(Call& call)
{
    return Probe::Exists(call.Peek()) ? Probe::Read(call) : call.Text();
}

bool Compare(const std::string& left, std::string_view comparison, const std::string& right)
{
    if (comparison == "contains")
        return left.find(right) != std::string::npos;
    if (comparison == "==" || comparison == "!=")
    {
        // Whole numbers are compared by their digits: a double cannot tell two stored times apart.
        const auto whole = [](const std::string& text) { return text.find_first_not_of("-0123456789") == text.npos; };
        const auto a = ParseNumber(left);
        const auto b = ParseNumber(right);
        // `1.0 == 1` holds, since only one side is whole and the doubles are compared; `01 == 1`
        // does not, since both are whole and their texts differ.
        const bool equal = a && b && !(whole(left) && whole(right)) ? *a == *b : left == right;
        return equal == (comparison == "==");
    }

    const double a = RequireNumber(left);
    const double b = RequireNumber(right);
    // `100 ~ 101` holds, as 1 is within 1.01. Nothing but 0 is about equal to 0.
    if (comparison == "~")
        return std::abs(a - b) <= AboutEqual * std::max(std::abs(a), std::abs(b));
    // Equal sides are settled here by the last character, so that below `<=` can be treated as `<`
    // and `>=` as `>`.
    if (a == b)
        return comparison.ends_with('=');
    return (a < b) == comparison.starts_with('<');
}

std::string Shortened(const std::string& text)
{
    constexpr std::size_t Longest = 300;
    return text.size() <= Longest ? text : text.substr(0, Longest) + "...";
}

}

std::optional<double> ParseNumber(std::string_view text)
{
    // from_chars takes a leading minus but no plus. It also stops quietly at the first misfit,
    // hence the check of `end`: "12a" is no number.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::string ReadValue(Call& call)
{
    std::string value = ReadOperand(call);
    while (NextIsOneOf(call, Operators))
    {
        const char sign = call.Text().front();
        const double a = RequireNumber(value);
        const double b = RequireNumber(ReadOperand(call));
        // The result goes back to text for the next round, so `2 + 3 * 4` is 5, then 20.
        value = Answer(sign == '+' ? a + b : sign == '-' ? a - b : sign == '*' ? a * b : a / b);
    }
    return value;
}

Verdict ReadCondition(Call& call)
{
    const bool negated = call.TakeIf("not");
    // Copied before ReadValue takes it, because the checks below need the word as written and not
    // what a probe answered.
    const Word first = call.Peek();
    const std::string left = ReadValue(call);
    if (!NextIsOneOf(call, Comparisons))
    {
        // Otherwise a misspelt probe would be a word that always holds.
        if (!Probe::Exists(first) && left != "true" && left != "false")
            Fail("there is no probe `{}`; harbourdale-play --help lists them", first.Text);
        const bool holds = !left.empty() && left != "false" && left != "0" && left != "null";
        return {holds != negated, fmt::format("it is \"{}\"", Shortened(left))};
    }

    const std::string comparison = call.Text();
    // Only `!=` needs this: a misspelt probe, taken as plain text, would differ from nearly
    // everything and so hold.
    if (!Probe::Exists(first) && !first.Quoted && !first.Text.empty() && comparison == "!=" && !ParseNumber(left))
        Fail("there is no probe `{}`; put a text in double quotes", first.Text);
    const std::string right = ReadValue(call);
    return {Compare(left, comparison, right) != negated,
            fmt::format("the left is \"{}\" and the right \"{}\"", Shortened(left), Shortened(right))};
}

void RequireCondition(Call& call)
{
    const Verdict verdict = ReadCondition(call);
    if (!verdict.Holds)
        Fail("not so: {}", verdict.Seen);
}

}

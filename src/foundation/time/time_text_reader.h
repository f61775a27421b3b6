/*
 * Works as a cursor over borrowed text: each successful read cuts characters off the front of the
 * remaining view, while the untrimmed text is kept for the error message. Optional parts are
 * chosen with Skip, and mandatory ones are enforced through Require. Callers must check AtEnd
 * themselves, since leftover characters are not an error here. The text must outlive the reader.
 */
#pragma once

#include "foundation/errors.h"
#include "foundation/text/string_extensions.h"
#include "foundation/time/time_span.h"

#include <string>
#include <string_view>

namespace Velmora
{
/// Reads the text of a date or a time span from left to right. Anything
/// unexpected throws FormatError.
class TimeTextReader
{
public:
    explicit TimeTextReader(std::string_view text) : whole(text), rest(StringExtensions::Trim(text)) {}

    bool AtEnd() const { return rest.empty(); }

    bool Skip(char expected)
    {
        // Nothing is consumed on a mismatch, so the caller can go on to try another form.
        const bool found = rest.starts_with(expected);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    void Require(bool condition) const
    {
        if (!condition)
            throw FormatError("\"" + std::string(whole) + "\" is not a valid date or time.");
    }

    int Digits(int minCount, int maxCount, int maxValue)
    {
        int value = 0;
        int count = 0;
        // Stops at maxCount even if more digits follow: with a limit of 2, "123" gives 12 and
        // leaves "3" for the next read. The limit also keeps value within an int, so it must stay
        // at 9 or below.
        for (; count < maxCount && AtDigit(); ++count)
            value = value * 10 + TakeDigit();
        Require(count >= minCount && value <= maxValue);
        return value;
    }

    /// ":mm[:ss[.fffffff]]"; digits finer than a tick are dropped.
    TimeSpan MinutesAndSeconds()
    {
        Require(Skip(':'));
        std::int64_t ticks = Digits(1, 2, 59) * TimeSpan::TicksPerMinute;
        if (!Skip(':'))
            return TimeSpan(ticks);
        ticks += Digits(1, 2, 59) * TimeSpan::TicksPerSecond;
        if (Skip('.'))
        {
            Require(AtDigit());
            // The unit falls from 1,000,000 ticks to 1 and then to 0, so ".25" adds 2,500,000 and
            // an eighth digit is consumed but adds nothing.
            for (std::int64_t unit = TimeSpan::TicksPerSecond / 10; AtDigit(); unit /= 10)
                ticks += TakeDigit() * unit;
        }
        return TimeSpan(ticks);
    }

private:
    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    int TakeDigit()
    {
        // Call only after AtDigit has returned true, since an empty view has no front.
        const int digit = rest.front() - '0';
        rest.remove_prefix(1);
        return digit;
    }

    std::string_view whole;
    std::string_view rest;
};
} // namespace Velmora

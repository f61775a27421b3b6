#pragma once

#include "play/command.h"

#include <optional>

namespace Play
{

/// What a condition came to, and what was seen, for the failure message.
struct Verdict
{
    bool Holds = false;
    std::string Seen;
};

std::optional<double> ParseNumber(std::string_view text);

/// Takes a probe or a plain word, with any arithmetic that follows. + - * / are worked from left to right.
std::string ReadValue(Call& call);

/// Takes `[not] VALUE [COMPARISON VALUE]`. A value alone holds unless it is "false", "0", "null" or empty.
Verdict ReadCondition(Call& call);

/// Fails the script unless the condition holds.
void RequireCondition(Call& call);

}

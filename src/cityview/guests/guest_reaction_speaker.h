#pragma once

#include "foundation/prelude.h"

#include <string>

namespace Fennowick
{

/// Whoever explains a guest's reaction once its bubble is tapped: the tutorial's companion, as soon as he is free.
class IGuestReactionSpeaker
{
public:
    virtual ~IGuestReactionSpeaker() = default;

    /// Spoken in its turn, and never once `caller` has ended.
    virtual void Explain(const Object& caller, const std::string& speech, bool angry) = 0;
};

}

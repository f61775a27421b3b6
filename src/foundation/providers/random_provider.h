#pragma once

#include "foundation/prelude.h"

namespace Velmora
{
/// Random numbers, as models receive them. Main thread only.
class IRandomProvider
{
public:
    virtual ~IRandomProvider() = default;

    /// In [0, 1].
    virtual float Value() = 0;
    /// From `a` up to but not including `b`; `a` when the two are equal.
    virtual int Range(int a, int b) = 0;
    /// Both ends included.
    virtual float Range(float a, float b) = 0;
    /// Draws x, then y, then z.
    virtual Vector3 Range(Vector3 a, Vector3 b);
};

/// The engine's one random sequence.
class RandomProvider final : public IRandomProvider
{
public:
    static RandomProvider& Instance();

    float Value() override;
    int Range(int a, int b) override;
    float Range(float a, float b) override;
    using IRandomProvider::Range;
};
} // namespace Velmora

/*
 * Throws particles in bursts and at a steady rate, and works out how they look at a given moment.
 * Emit stores only what a particle is born with, and Looks derives position, size, angle and tint
 * from its age, so nothing is stepped from frame to frame. Update removes the expired ones, then
 * runs the rounds that Play begins. Stop ends the throwing but leaves particles in flight.
 */
#include "engine/render/particle_system.h"

#include "engine/core/clock.h"

#include <cmath>
#include <numbers>
#include <random>

namespace Engine
{
namespace
{

constexpr float TumblingSpin = 90; // degrees a second
constexpr float FullTurn = 2 * std::numbers::pi_v<float>;

/// Effects have dice of their own, so that they never change what the game's dice decide.
float Between(float low, float high)
{
    static std::minstd_rand dice;
    return glm::mix(low, high, std::uniform_real_distribution<float>()(dice));
}

float Within(Vector2 range)
{
    return Between(range.x, range.y);
}

/// The values are spread evenly over the life.
float Sample(const std::vector<float>& values, float life)
{
    if (values.size() < 2)
        return values.empty() ? 1 : values.front();
    const float place = life * static_cast<float>(values.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(place), values.size() - 2);
    return glm::mix(values[index], values[index + 1], place - static_cast<float>(index));
}

Vector3 InCone(const Vector3& axis, float degrees)
{
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap of the cone
    // instead of crowding them at its axis.
    const float along = Between(std::cos(glm::radians(degrees)), 1);
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    const float angle = Between(0, FullTurn);
    // The up vector must not run along the axis, so a nearly vertical axis takes x instead.
    const Vector3 up = std::abs(Normalized(axis).y) > 0.99f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    return LookRotation(axis, up) * Vector3(std::cos(angle) * across, std::sin(angle) * across, along);
}

Vector3 InFan(const Vector3& axis, float degrees)
{
    return FromEuler({0, 0, Between(-degrees, degrees)}) * Normalized(axis);
}

}

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::WhenEnabled()
{
    JoinList();
    if (playsOnEnable)
        Play();
}

void ParticleSystem::WhenDisabled()
{
    LeaveList();
    Stop();
    particles.clear();
}

void ParticleSystem::Play()
{
    isEmitting = true;
    hasBurst = false;
    roundStartsAt = Time::GameTime() + delay;
}

void ParticleSystem::Stop()
{
    isEmitting = false;
}

void ParticleSystem::Update()
{
    const double now = Time::GameTime();
    // Comes before the early return, so that particles still expire after Stop and during a delay.
    std::erase_if(particles, [&](const Particle& particle) { return now - particle.BornAt >= particle.Lifetime; });
    if (!isEmitting || now < roundStartsAt)
        return;

    if (!std::exchange(hasBurst, true))
        Emit(burst, burstsTogether);
    // Carries the fraction of a particle to the next frame. At rate 24 and frames of 1/16 second,
    // 1.5 is owed: one is thrown and 0.5 kept, then 2 are owed and both thrown.
    owed += rate * Time::DeltaTime();
    Emit(static_cast<int>(owed), false);
    owed -= std::floor(owed);

    // A burst with no rate and no loop is over as soon as it is thrown. A loop starts its next
    // round from now, without the delay, and bursts in the next Update.
    if (now >= roundStartsAt + duration || (!loops && rate == 0))
    {
        isEmitting = loops;
        hasBurst = false;
        roundStartsAt = now;
    }
}

void ParticleSystem::Emit(int count, bool together)
{
    // Reused for the whole batch: when thrown together, later particles keep the origin and tint
    // drawn for the first, while velocity, lifetime, size and spin are drawn anew.
    Particle particle;
    particle.BornAt = Time::GameTime();
    for (int i = 0; i < count; ++i)
    {
        if (i == 0 || !together)
        {
            const Vector3 spot = area * Vector3{Between(-0.5f, 0.5f), Between(-0.5f, 0.5f), Between(-0.5f, 0.5f)};
            // World particles are fixed in world space at birth. The heading below takes only the
            // node's rotation, so its scale widens the area but not the speed.
            particle.Origin = IsInCanvas ? spot : GetNode().TransformPoint(spot);
            if (!colors.empty())
                particle.Tint =
                    colors[static_cast<std::size_t>(Between(0, static_cast<float>(colors.size()))) % colors.size()];
        }
        const Vector3 heading =
            IsInCanvas ? InFan(direction, spread) : GetNode().Rotation() * InCone(direction, spread);
        particle.Velocity = heading * Within(speed);
        particle.Lifetime = Within(lifetime);
        particle.Size = Within(size);
        particle.Spin = Within(spin);
        // What only tilts as it flies, like a face, starts upright.
        particle.Angle = std::max(std::abs(spin.x), std::abs(spin.y)) < TumblingSpin ? 0 : Between(0, 360);
        particles.push_back(particle);
    }
}

std::vector<ParticleSystem::Look> ParticleSystem::Looks() const
{
    std::vector<Look> looks;
    Looks(looks);
    return looks;
}

void ParticleSystem::Looks(std::vector<Look>& looks) const
{
    looks.clear();
    for (const Particle& particle : particles)
    {
        const auto age = static_cast<float>(Time::GameTime() - particle.BornAt);
        const float life = std::min(age / particle.Lifetime, 1.0f);
        // Drag slows a particle exponentially, so this factor approaches 1 / drag: with drag 2, it
        // never flies farther than half its velocity. The fall approaches a steady speed of
        // gravity / drag. Zero drag needs the plain formulas, as these would divide by zero.
        const float flown = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
        const float fallen = drag > 0 ? (age - flown) / drag : age * age / 2;
        // Scaling by the particle's own lifetime gives all of them the same number of turns: with
        // flutter 3 and lifetimes from 2 to 4, each makes 6, the longer-lived more slowly. The
        // floor of 0.15 keeps one seen edge-on from vanishing.
        const float width =
            flutter > 0 ? std::max(0.15f, std::abs(std::cos(age / particle.Lifetime * flutter * lifetime.x * FullTurn)))
                        : 1;
        looks.push_back({particle.Origin + particle.Velocity * flown - Vector3(0, gravity * fallen, 0),
                         Vector2(width, 1) * particle.Size * Sample(sizeOverLife, life),
                         particle.Angle + particle.Spin * age,
                         particle.Tint.WithAlpha(particle.Tint.A * Sample(opacityOverLife, life))});
    }
}

}

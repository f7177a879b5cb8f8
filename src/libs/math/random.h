// The seeded game generator. Star systems are generated from its exact sequence and network peers
// draw from it in lockstep, so not one bit of it may change.

#pragma once

#include <cstdint>

namespace ovn {

/// A separately seeded instance of the generator.
struct RandomContext {
    std::uint32_t seed = 12345;
};

std::uint32_t RandomContext_Random(RandomContext& context);

/// Returns the previous seed.
std::uint32_t RandomContext_SeedRandom(RandomContext& context, std::uint32_t seed);

/// The next value of the global generator, which belongs to the game thread. Take one draw a
/// statement: compilers differ in the order in which they evaluate operands.
std::uint32_t ZEB_Random();

/// Returns the previous seed.
std::uint32_t ZEB_SeedRandom(std::uint32_t seed);

/// Runs the global generator from `seed` for one scope, then puts the earlier seed back.
class ScopedRandomSeed {
public:
    explicit ScopedRandomSeed(std::uint32_t seed) : previous_(ZEB_SeedRandom(seed)) {}
    ~ScopedRandomSeed() { ZEB_SeedRandom(previous_); }

    ScopedRandomSeed(const ScopedRandomSeed&) = delete;
    ScopedRandomSeed& operator=(const ScopedRandomSeed&) = delete;

private:
    std::uint32_t previous_;
};

} // namespace ovn

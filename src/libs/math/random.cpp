/*
 * Steps a multiplicative generator modulo 2^31 - 1 in 32-bit arithmetic, for separate contexts and
 * for one global instance. Draws and new seeds both pass through UsableSeed().
 */
#include "libs/math/random.h"

#include <utility>

namespace ovn {
namespace {

constexpr std::uint32_t kModulus = 0x7FFFFFFF;
constexpr std::uint32_t kMultiplier = 16807;
constexpr std::uint32_t kQuotient = kModulus / kMultiplier;
constexpr std::uint32_t kRemainder = kModulus % kMultiplier;

constinit RandomContext globalGenerator;

// Park and Miller add the modulus to a negative value. The galaxy relies on its being subtracted.
constexpr std::uint32_t UsableSeed(std::uint32_t value)
{
    // Zero would repeat for ever, as both products below would be 0.
    if (value == 0)
        return 1;
    return static_cast<std::int32_t>(value) < 0 ? value - kModulus : value;
}

} // namespace

std::uint32_t RandomContext_Random(RandomContext& context)
{
    // Splitting the seed keeps the product with `low` under 2^31. Seed 12345 has high 0 and low
    // 12345, giving 207482415.
    const std::uint32_t high = context.seed / kQuotient;
    const std::uint32_t low = context.seed % kQuotient;
    context.seed = UsableSeed(kMultiplier * low - kRemainder * high);
    return context.seed;
}

std::uint32_t RandomContext_SeedRandom(RandomContext& context, std::uint32_t seed)
{
    return std::exchange(context.seed, UsableSeed(seed));
}

std::uint32_t ZEB_Random()
{
    return RandomContext_Random(globalGenerator);
}

std::uint32_t ZEB_SeedRandom(std::uint32_t seed)
{
    return RandomContext_SeedRandom(globalGenerator, seed);
}

} // namespace ovn

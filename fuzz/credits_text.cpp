// Reads the input as an entry of the credits, and lays it out.

#include "game/shell/credits_text.h"

#include "libs/bytes/byte_order.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ovn;
    if (const auto block = ParseCreditsBlock(AsText({data, size})))
        RenderCreditsBlock(*block, nullptr);
    return 0;
}

// Reads the input as a saved game's summary. One that is accepted must be written back the same.

#include "game/adventure/saves/save_format.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ovn;
    if (const auto summary = DecodeSummary({data, size})) {
        const auto bytes = EncodeSummary(*summary);
        if (bytes.size() != kSummarySize || EncodeSummary(DecodeSummary(bytes).value()) != bytes)
            std::abort();
    }
    return 0;
}

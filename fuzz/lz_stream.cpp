// Expands the input as a compressed stream, and checks that it survives compression itself.

#include "libs/compress/lz_stream.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ovn;
    const ByteSpan input(data, size);
    LzExpand(input);
    const auto again = LzExpand(LzCompress(input));
    if (!again || !std::ranges::equal(*again, input))
        std::abort();
    return 0;
}

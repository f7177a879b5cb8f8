// Installs the input as a block of colour maps, at once and by a transform.

#include "libs/graphics/color_map.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ovn;
    XFormColorMap({data, size}, kOneSecond);
    XFormColorMap_step();
    SetColorMap({data, size});
    return 0;
}

// Reads the input as a settings or index file. Every plain value must survive being written out.

#include "libs/resource/resource_index.h"
#include "libs/bytes/byte_order.h"
#include "libs/resource/property_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ovn;
    PropFile_from_string(AsText({data, size}), process_resource_desc, "config.");
    CurrentResourceIndex().keys.forEach([](std::string_view /*key*/, const ResourceDesc& desc) {
        if (desc.value &&
            ParseResourceValue(desc.typeName, ResourceValueText(*desc.value)) != desc.value)
            std::abort();
    });
    UninitResourceSystem();
    return 0;
}

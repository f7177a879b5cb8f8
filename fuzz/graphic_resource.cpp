// Loads the input as a description of pictures, which may be an archive, and as a font's archive.
// Then it draws what came of them.

#include "content_directory.h"
#include "libs/graphics/draw.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ovn;
    static const ContentDirectory content;
    content.write("dot.pnm", "P3 1 1 255 9 9 9 "); // One image for descriptions to name.
    content.write("input", AsText({data, size}));
    const DRAWABLE pictures = LoadGraphicFile("input");
    const OwnedFont font = LoadFontFile("input");

    const DRAWABLE canvas = CreateDrawable({16, 16});
    const OwnedContext target = CreateContext(canvas.first());
    const ContextGuard context(target);
    for (int i = 0; i < pictures.count(); ++i)
        DrawFilledStamp({{}, pictures[i]});
    SetContextFont(font);
    font_DrawText({{0, 8}, "AB"});
    return 0;
}

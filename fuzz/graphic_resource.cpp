// Loads the input as a description of pictures, which may be an archive, and as a font's archive.
// Then it draws what came of them.

#include "libs/file/directories.h"
#include "libs/graphics/draw.h"
#include "libs/vfs/file.h"

#include <filesystem>
#include <fstream>

namespace ovn {
namespace {

/// The content directory, with one image for descriptions to name.
class Content {
public:
    Content()
    {
        if (!mkdtemp(path_.data()))
            std::abort();
        write("dot.pnm", "P3 1 1 255 9 9 9 ");
        uio_init();
        const auto repository = uio_openRepository();
        uio_mountDir(*repository, {.inPath = path_});
        contentDir = *uio_openDir(repository, "/");
    }

    ~Content() { std::filesystem::remove_all(path_); }

    void write(const char* name, std::string_view contents) const
    {
        std::ofstream(path_ + '/' + name, std::ios::binary) << contents;
    }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "orvanta-fuzz-XXXXXX";
};

} // namespace
} // namespace ovn

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ovn;
    static const Content content;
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

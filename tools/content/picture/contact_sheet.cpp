/*
 * Draws built pictures and fonts on one sheet, each under its key. ContactSheet picks the keys by
 * the prefix of their values and passes frames to ShowPicture or glyphs to ShowFont, which add
 * images to a Page. The Page just places and keeps them; print composes them at the end, once the
 * extent is known. Layout is in pixels before zooming, and the finished sheet is enlarged last.
 */
#include "picture/contact_sheet.h"

#include "font/font.h"
#include "picture/picture_file.h"

namespace ovn::content {

namespace {

constexpr COLOR kPaper{38, 42, 56};
constexpr COLOR kBehindFrames{14, 16, 30};
constexpr COLOR kLabelColour{150, 160, 190};
constexpr int kMargin = 3;

constexpr const char* kSampleLines[] = {
    "Sixty jovial Zuz packed my quaint brown fog-horn. \"Why?\" I asked, at 175.2 : 145.0!",
    "WE MOVE SIX DOZEN QUILTED JACKETS BY FREIGHT (3,468 RU; 90% paid)."};

/// Sets images out like words on a page.
class Page {
public:
    explicit Page(int width) : width_(width) {}

    // Images arrive with corners of their own, so each is moved by the difference between pen and
    // corner. At width 100, with the pen at 80, an image 30 wide starts a new line; one wider than
    // the page still goes in and widens the sheet.
    void add(Image image)
    {
        if (pen_.x + image.box().width > width_)
            newLine();
        image.move(pen_ - image.box().corner());
        pen_.x += image.box().width + kMargin;
        used_ = Cover(used_, image.box());
        images_.push_back(std::move(image));
    }

    // The new line starts below everything placed so far, so the tallest image sets the height. A
    // second call with nothing added between changes nothing.
    void newLine() { pen_ = {0, used_.bottom() + kMargin}; }
    int width() const { return width_; }

    Image print() const
    {
        // A page without images prints as an empty sheet, which callers test for.
        Image sheet(images_.empty() ? RECT{} : used_.grownBy(kMargin), kPaper);
        for (const Image& image : images_)
            Compose(sheet, image);
        return sheet;
    }

private:
    int width_;
    POINT pen_;
    RECT used_;
    std::vector<Image> images_;
};

// Every label needs the font "font.tiny" from the catalogue, whatever is being shown.
Image Label(Job& job, const std::string& text)
{
    return Silhouette(UseFont(job, "font.tiny", job.asset()).render(text, job.asset()),
                      kLabelColour);
}

void ShowPicture(Page& page, Job& job, const std::vector<Image>& frames,
                 const SheetOptions& options)
{
    for (int index = 0; index < std::ssize(frames); ++index) {
        // Skipped frames still count, so a tile carries its index in the picture, not its place
        // among the chosen ones.
        if (!options.frames.empty() &&
            std::count(options.frames.begin(), options.frames.end(), index) == 0)
            continue;
        Image tile(frames[index].box(), kBehindFrames);
        // Both images keep their own boxes, so a later frame lands where it belongs on the first.
        if (options.onFirst)
            Compose(tile, frames.front());
        Compose(tile, frames[index]);
        Image number = Label(job, std::to_string(index));
        number.move(tile.box().corner() - POINT{0, 1});
        Compose(tile, number);
        page.add(tile);
    }
}

void ShowFont(Page& page, Job& job, const Font& font)
{
    for (const auto& [character, glyph] : font.glyphs) {
        // Glyphs differ in height; giving each the rows of the whole font lines them up.
        RECT box = font.rows();
        box.width = glyph.box().width;
        page.add(Reframed(glyph, box));
    }
    for (const std::string_view sample : kSampleLines) {
        std::string line(sample);
        // Letters without a glyph go before the line is measured. What is still too wide is cut
        // from the end, not wrapped.
        std::erase_if(line, [&](char letter) { return !font.glyphs.contains(letter); });
        while (font.width(line, job.asset()) > page.width())
            line.pop_back();
        page.newLine();
        page.add(font.render(line, job.asset()));
    }
}

} // namespace

Image ContactSheet(const Catalogue& catalogue, std::span<const Product> products,
                   const SheetOptions& options)
{
    // This bare Statement serves as the job's asset, which the font calls below require.
    Job job(catalogue, {.file = "the contact sheet"});
    Page page(options.width / options.zoom);
    for (const Product& product : products) {
        for (const auto& [key, value] : product.keys) {
            const bool isPicture = value.starts_with("GFXRES:");
            if (!isPicture && !value.starts_with("FONTRES:"))
                continue;
            page.add(Label(job, key));
            page.newLine();
            // Pictures are read from the product's files, but fonts come through UseFont by key.
            if (isPicture)
                ShowPicture(page, job, ReadPicture(product, value.substr(value.find(':') + 1)),
                            options);
            else
                ShowFont(page, job, UseFont(job, key, job.asset()));
            page.newLine();
        }
    }
    return Enlarged(page.print(), options.zoom);
}

} // namespace ovn::content

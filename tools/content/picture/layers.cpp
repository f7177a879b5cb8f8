/*
 * Paints layers of SVG drawings onto an easel, either rendered on the spot or taken from a master,
 * a PNG rendered beforehand at kMasterDensity. RenewMasters writes those PNGs and stamps each with
 * a digest of its drawing. LoadMaster refuses a file without the current stamp, so masters have to
 * be renewed after a drawing changes and before a picture uses them.
 */
#include "picture/layers.h"

#include "picture/easel.h"
#include "picture/png_file.h"
#include "picture/svg.h"

namespace ovn::content {

namespace {

/// A master has this many pixels, each way, for one of the game.
constexpr int kMasterDensity = 4;

struct LayerName {
    std::string file;
    std::string id; ///< Empty for the whole drawing.
};

/// "id" in the picture's own drawing, "other.svg" or "other.svg#id".
LayerName ParseLayerName(const Statement& picture, const Statement& step, const std::string& word)
{
    if (word.find(".svg") == word.npos)
        return {picture.path(1), word};
    // Without a '#', `mark` is npos, so substr takes the whole word as the file and the id stays
    // empty.
    const std::size_t mark = word.find('#');
    return {step.toPath(word.substr(0, mark)), mark == word.npos ? "" : word.substr(mark + 1)};
}

const Image& Rendered(Job& job, const LayerName& name, const Placement& placement)
{
    const Svg& svg = job.once(name.file, [&] { return Svg(name.file, job.read(name.file)); });
    std::string key = name.file + "#" + name.id;
    // The raw bytes of the placement are part of the key, so each placement gets its own
    // rendering. This relies on Placement holding nothing but doubles, which leaves no padding
    // with stray bytes.
    key.append(reinterpret_cast<const char*>(&placement), sizeof placement);
    return job.once(key, [&] { return svg.render(name.id, placement); });
}

/// `step`, for the one layer `word`, with the options of a cel's change to it taking precedence.
Statement Changed(const Easel& easel, Statement step, const std::string& word)
{
    step.words = {word};
    for (const Statement& change : easel.changes) {
        // Changes are matched against the original word, even after an earlier one has put another
        // name in step.words.
        if (change.hasWord(word)) {
            step.options.insert(step.options.begin(), change.options.begin(), change.options.end());
            step.body.insert(step.body.end(), change.body.begin(), change.body.end());
            step.words = {std::string(change.option("as").value_or(word))};
        }
    }
    // Checked after the merge, so that options brought in by a change are covered too.
    step.allowOptions({"at", "rotate", "scale", "about", "blend", "opacity", "as"});
    return step;
}

void PaintLayers(Easel& easel, const Statement& step)
{
    for (const std::string& word : step.words) {
        const Statement layer = Changed(easel, step, word);
        const LayerName name = ParseLayerName(easel.picture, layer, layer.word(0));
        easel.put(Rendered(easel.job, name, PlacementOf(layer)), layer);
        // Onto and multiply keep the alpha of what is beneath, so they leave the flag alone. Any
        // other blend sets it, as does a layer that names none.
        easel.inexact |= layer.option("blend") != "onto" && layer.option("blend") != "multiply";
    }
}

std::string MasterPath(const LayerName& name)
{
    // "art/ship.svg" with the id "hull" becomes "art/ship.hull.master.png", and the whole drawing
    // "art/ship.master.png".
    const std::string stem = name.file.substr(0, name.file.rfind('.'));
    return stem + (name.id.empty() ? "" : "." + name.id) + ".master.png";
}

/// A master carries this text, which ties it to one state of its drawing.
std::string MasterStamp(std::string_view drawing)
{
    // Both the writer and the reader search the PNG's bytes for this exact text, so a change to
    // the wording puts every existing master out of date.
    return "Rendered from drawing " + std::to_string(Digest(drawing));
}

/// A master's file is centred on the origin.
Image LoadMaster(Job& job, const LayerName& name, const Statement& step)
{
    const std::string path = MasterPath(name);
    if (ReadFileIfPresent(path).value_or("").find(MasterStamp(job.read(name.file))) == path.npos)
        step.fail(path + " is missing or out of date: run 'orvanta-content masters'");
    Image master = DecodePng(job.read(path));
    // RenewMaster pads the picture evenly about the hot spot, so the centre of the box is where
    // the origin belongs.
    master.move(-master.box().center());
    return master;
}

void PaintMasters(Easel& easel, const Statement& step)
{
    step.allowOptions({"at", "rotate", "scale", "about", "blend", "opacity"});
    for (const std::string& word : step.words) {
        const LayerName name = ParseLayerName(easel.picture, step, word);
        // The key leaves out the placement because the master is loaded unplaced, and Placed then
        // turns and scales it for each use.
        const Image& master =
            easel.job.once(MasterPath(name), [&] { return LoadMaster(easel.job, name, step); });
        easel.put(Placed(master, kMasterDensity, PlacementOf(step)), step);
    }
}

bool RenewMaster(const LayerName& name)
{
    const std::string drawing = ReadFile(name.file);
    const std::string stamp = MasterStamp(drawing);
    if (ReadFileIfPresent(MasterPath(name)).value_or("").find(stamp) != stamp.npos)
        return false;
    const Image image = Svg(name.file, drawing)
                            .render(name.id, {.scaleX = kMasterDensity, .scaleY = kMasterDensity});
    const RECT& box = image.box();
    // Half the width is the farther of the two sides, so the origin ends up in the middle: a box
    // from -10 to 30 is filled out to -30 to 30. The minimum of 1 gives even an empty rendering a
    // file of 2 by 2 pixels.
    const int x = std::max({1, -box.x, box.right()});
    const int y = std::max({1, -box.y, box.bottom()});
    WriteFile(MasterPath(name), EncodePng(Reframed(image, {-x, -y, 2 * x, 2 * y}), stamp));
    return true;
}

void RenewMastersBelow(const Statement& picture, const Statement& parent,
                       std::vector<std::string>& renewed)
{
    // Nested steps are searched as well, to any depth. A master used twice is listed once, because
    // the second visit finds the new stamp.
    for (const Statement& step : parent.body) {
        RenewMastersBelow(picture, step, renewed);
        if (step.keyword != "master")
            continue;
        for (const std::string& word : step.words)
            if (const LayerName name = ParseLayerName(picture, step, word); RenewMaster(name))
                renewed.push_back(MasterPath(name));
    }
}

const PictureStep kLayer("layer", PaintLayers);
const PictureStep kMaster("master", PaintMasters);

} // namespace

std::vector<std::string> RenewMasters(const Statement& asset)
{
    std::vector<std::string> renewed;
    RenewMastersBelow(asset, asset, renewed);
    return renewed;
}

} // namespace ovn::content

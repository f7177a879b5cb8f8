// The kind of asset `slides KEY`: a slide script, with one command on each line below it.

#include "font/font.h"
#include "text/string_table.h"

namespace ovn::content {

namespace {

// Turns statements into script text one at a time and in script order, because a FONT line changes
// the state by which later TEXT and TFI lines are measured.
class ScriptWriter {
public:
    explicit ScriptWriter(Job& job) : job_(job) {}

    std::string command(const Statement& line)
    {
        if (line.keyword == "ANI")
            return "ANI " + fileOf(line, 0, ".ani");
        if (line.keyword == "MUSIC")
            return "MUSIC " + fileOf(line, 0, ".mod");
        if (line.keyword == "CALL")
            return "CALL " + fileOf(line, 0, ".txt");
        if (line.keyword == "FONT") {
            slot_ = line.integer(0);
            // With one word, as in "FONT 2", the line only selects slot 2 and falls through to the
            // plain copy below. With two, the slot also remembers the font's key for later
            // measuring.
            if (line.words.size() > 1) {
                fonts_[slot_] = line.word(1);
                return "FONT " + line.word(0) + " " + fileOf(line, 1, ".fon");
            }
        }
        const bool isText = line.keyword == "TFI";
        std::string text = line.keyword;
        for (std::size_t i = 0; i < line.words.size(); ++i) {
            // TFI puts each word after the first on a line of its own, so the words A and B become
            // "TFI A\nB".
            text += (isText && i > 0 ? "\n" : " ") + line.words[i];
            // Every word of a TFI line is measured, but only the third of a TEXT line.
            if (isText || (line.keyword == "TEXT" && i == 2))
                checkFit(line, line.words[i]);
        }
        return text;
    }

private:
    std::string fileOf(const Statement& line, std::size_t word, const char* ending)
    {
        job_.use(line.word(word), line);
        return job_.pathOf(line.word(word)) + ending;
    }

    void checkFit(const Statement& line, const std::string& text)
    {
        constexpr int kWidestLine = kScreenWidth - 8;
        if (UseFont(job_, fonts_[slot_], line).width(text, line) > kWidestLine)
            line.fail("'" + text + "' does not fit the screen");
    }

    Job& job_;
    std::map<int, std::string> fonts_;
    int slot_ = 0;
};

void BuildSlides(Job& job)
{
    ScriptWriter writer(job);
    std::vector<TextEntry> entries;
    for (const Statement& line : job.asset().body) {
        line.allowOptions({});
        // The size is read before the entry is added, so numbers run from 0. No name is set, so
        // the encoder marks the entry by its number.
        entries.push_back({.where = line,
                           .number = static_cast<int>(entries.size()),
                           .text = writer.command(line)});
    }
    job.addResource("STRTAB", ".txt", EncodeTextTable(entries));
}

const AssetKind kSlides("slides", BuildSlides);

} // namespace

} // namespace ovn::content

/*
 * Runs each check in the asset's body against the entries it names and gathers the faults into one
 * error. Without rows, a fit measures every line as it stands; with rows, it wraps the lines and
 * compares their total height with the limit. The font check measures tab-separated columns, and
 * the bytes check compares lengths. A fault ends only the check of that one entry, and the loop
 * goes on to the next.
 */
#include "text/text_fit.h"

#include "font/font.h"
#include "libs/graphics/line_breaking.h"

namespace ovn::content {

namespace {

void CheckWidth(const Font& font, std::string_view text, int limit, const Statement& where)
{
    if (const int width = font.width(text, where); width > limit)
        where.fail("'" + std::string(text) + "' is " + std::to_string(width) + " pixels wide, of " +
                   std::to_string(limit));
}

/// How many lines `text` takes when it is broken as the game breaks it, to stay below `limit`.
int WrappedLines(const Font& font, std::string_view text, int limit, const Statement& where)
{
    const auto measure = [&](std::string_view part) { return font.width(part, where); };
    for (int lines = 1;; ++lines) {
        // TakeLine cuts a line off the front of the text, which is how the loop ends. The cut line
        // can still be too wide, hence the check. Wrapped lines must stay below the limit, so for
        // 200 the widest allowed is 199, while an unwrapped line may be 200. An empty text counts
        // as one line.
        CheckWidth(font, TakeLine(text, limit, measure), limit - 1, where);
        if (text.empty())
            return lines;
    }
}

/// `fit ENTRIES FONT WIDTH [rows=HEIGHT]`
void CheckFit(Job& job, const Statement& fit, const TextEntry& entry, bool paged)
{
    fit.allowOptions({"rows"});
    const Font& font = UseFont(job, fit.word(1), fit);
    int lines = 0;
    for (const std::string_view line : Split(entry.text, '\n')) {
        if (!fit.option("rows")) {
            CheckWidth(font, line, fit.integer(2), entry.where);
            continue;
        }
        // If two lines wrap into 2 and 3, the count is 5 in a plain text, but 2 and then 3 when
        // paged. With a leading of 10, rows=40 allows 4.
        lines = (paged ? 0 : lines) + WrappedLines(font, line, fit.integer(2), entry.where);
        if (lines * font.leading() > fit.integer("rows", 0))
            entry.where.fail("the text takes " + std::to_string(lines) + " lines, too many");
    }
}

void Check(Job& job, const Statement& check, const TextEntry& entry, bool paged)
{
    if (check.keyword == "fit") {
        CheckFit(job, check, entry, paged);
    } else if (check.keyword == "font") {
        // The widths are dropped, so only a fault raised while measuring matters here.
        for (const std::string_view line : Split(entry.text, '\n'))
            for (const std::string_view column : Split(line, '\t'))
                UseFont(job, check.word(0), check).width(column, entry.where);
    } else if (std::ssize(entry.text) > check.integer(1)) {
        entry.where.fail("the text is longer than " + check.word(1) + " bytes");
    }
}

} // namespace

void CheckTextsFit(Job& job, const std::vector<TextEntry>& entries, bool paged)
{
    // A set reports a message once even if several checks raise it, and sorts the messages.
    std::set<std::string> faults;
    for (const Statement& check : job.asset().body) {
        if (check.keyword != "fit" && check.keyword != "font" && check.keyword != "bytes")
            continue;
        // The first word of a font check is the font itself, not a choice of entries, so it covers
        // them all.
        const bool all = check.keyword == "font" || check.word(0) == "all";
        const std::vector<int> numbers = check.toIntegers(all ? "" : check.word(0));
        for (const TextEntry& entry : entries) {
            try {
                if (all || std::count(numbers.begin(), numbers.end(), entry.number) > 0)
                    Check(job, check, entry, paged);
            } catch (const ContentError& fault) {
                faults.insert(fault.what());
            }
        }
    }
    std::string report;
    for (const std::string& fault : faults)
        report += (report.empty() ? "" : "\n") + fault;
    if (!report.empty())
        throw ContentError(report);
}

} // namespace ovn::content

// The two kinds of asset that a ".texts" file can be.

#include "core/job.h"
#include "text/string_table.h"
#include "text/text_fit.h"

namespace ovn::content {

namespace {

// The common path of both kinds. The asset holds only the head statement, so its file is read
// again for the entries, and the fit checks need those already unescaped.
std::vector<TextEntry> CheckedEntries(Job& job, bool paged)
{
    const Statement& asset = job.asset();
    asset.allowBody({"enum", "count", "font", "fit", "bytes"});
    std::vector<TextEntry> entries = ParseTextEntries(asset, job.read(asset.file));
    CheckTextsFit(job, entries, paged);
    return entries;
}

void BuildText(Job& job)
{
    job.addResource("STRTAB", ".txt", EncodeTextTable(CheckedEntries(job, false)));
}

void BuildConversation(Job& job)
{
    constexpr std::size_t kMostPages = 50;
    const std::vector<TextEntry> phrases = CheckedEntries(job, true);
    // Lines are counted after unescaping, so a written \n starts a new one. A phrase of 50 passes,
    // 51 fails.
    for (const TextEntry& phrase : phrases)
        if (phrase.text.empty() || Split(phrase.text, '\n').size() > kMostPages)
            phrase.where.fail("a phrase has from 1 to 50 lines");
    const std::string stem = job.pathOf(job.name());
    job.addFile(stem + ".txt", EncodeTextTable(phrases, true));
    // For the stem "a/b" the value is "a/b.txt:a/b/", so the table and the folder share one stem.
    job.addKey(job.name(), "CONVERSATION", stem + ".txt:" + stem + "/");
}

const AssetKind kText("text", BuildText);
const AssetKind kConversation("conversation", BuildConversation);

} // namespace

} // namespace ovn::content

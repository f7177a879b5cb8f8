// The kinds of asset that need no building.

#include "core/job.h"

namespace ovn::content {

namespace {

/// `file PATH [SOURCE]`: a file of the content, copied as it is.
void BuildFile(Job& job)
{
    const Statement& asset = job.asset();
    asset.allowBody({});
    job.addFile(job.name(), job.read(asset.path(asset.words.size() - 1)));
}

/// `key KEY TYPE VALUE`: a line of the resource index.
void BuildKey(Job& job)
{
    job.asset().allowBody({});
    job.addKey(job.name(), job.asset().word(1), job.asset().word(2));
}

const AssetKind kFile("file", BuildFile);
const AssetKind kKey("key", BuildKey);

} // namespace

} // namespace ovn::content

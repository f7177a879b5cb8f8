// Checks that texts can be shown: the lines `font`, `fit` and `bytes` of a table.

#pragma once

#include "core/job.h"
#include "text/text_file.h"

namespace ovn::content {

/// With `paged`, each line of an entry is shown by itself. Reports all the faults at once.
void CheckTextsFit(Job& job, const std::vector<TextEntry>& entries, bool paged);

} // namespace ovn::content

// How a discovery report is set on its grid of letter cells.

#pragma once

#include <string>
#include <vector>

namespace ovn {

inline constexpr std::size_t kReportColumns = 40;
inline constexpr std::size_t kReportRows = 12;

using ReportPage = std::vector<std::u32string>;

/// A page that cannot hold the rest of the text ends with `moreLine`, centred.
std::vector<ReportPage> PaginateReport(std::u32string_view text, std::u32string_view moreLine);

} // namespace ovn

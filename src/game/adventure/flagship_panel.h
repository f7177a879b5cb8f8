// The flagship's status panel.

#pragma once

namespace ovn {

/// Redraws the gauges and the escorts, changing nothing.
void RedrawSISGauges();

} // namespace ovn

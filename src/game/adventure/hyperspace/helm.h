// How the flagship handles in hyperspace: it brakes when it is not driven, and has an autopilot.
// These are the hooks of its design during a flight.

#pragma once

namespace ovn {

struct ELEMENT;

void sis_hyper_preprocess(ELEMENT& flagship);
void sis_hyper_postprocess(ELEMENT& flagship);

} // namespace ovn

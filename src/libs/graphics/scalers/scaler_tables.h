// The scalers of each processor form.

#pragma once

#include "libs/graphics/scalers/scalers.h"

namespace ovn {

Scale_Func Scale_C_Function(Scaler scaler);

// These exist only where the compiler targets x86.

Scale_Func Scale_MMX_Function(Scaler scaler);
Scale_Func Scale_SSE_Function(Scaler scaler);
Scale_Func Scale_3DNow_Function(Scaler scaler);

} // namespace ovn

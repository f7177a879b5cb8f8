/*
 * Chooses the Scale instantiation that runs a filter on MmxForm, in builds where SSE is enabled.
 */
#ifdef __SSE__

#include "libs/graphics/scalers/mmx_form.h"

#include "libs/graphics/scalers/biadv.h"
#include "libs/graphics/scalers/bilinear.h"
#include "libs/graphics/scalers/hq.h"
#include "libs/graphics/scalers/nearest.h"
#include "libs/graphics/scalers/scaler_tables.h"
#include "libs/graphics/scalers/triscan.h"

namespace ovn {

Scale_Func Scale_MMX_Function(Scaler scaler)
{
    switch (scaler) {
    case Scaler::Nearest:
        return Scale<NearestFilter, MmxForm>;
    case Scaler::Bilinear:
        return Scale<BilinearFilter, MmxForm>;
    case Scaler::BiAdaptAdv:
        return Scale<BiAdaptAdvFilter, MmxForm>;
    case Scaler::TriScan:
        return Scale<TriScanFilter, MmxForm>;
    case Scaler::Hq:
        return Scale<HqFilter, MmxForm>;
    // Scalers without an MMX instantiation here, such as plain BiAdapt, run on the function that
    // Scale_C_Function returns for them.
    default:
        return Scale_C_Function(scaler);
    }
}

} // namespace ovn

#endif

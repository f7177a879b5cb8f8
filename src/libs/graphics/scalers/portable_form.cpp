/*
 * Instantiates the shared walk of neighbourhood.h for every scaler with the plain C++ operations,
 * and hands back the one asked for as a function pointer. No pixel is touched until the caller
 * runs it.
 */
#include "libs/graphics/scalers/portable_form.h"

#include "libs/graphics/scalers/biadapt.h"
#include "libs/graphics/scalers/biadv.h"
#include "libs/graphics/scalers/bilinear.h"
#include "libs/graphics/scalers/hq.h"
#include "libs/graphics/scalers/nearest.h"
#include "libs/graphics/scalers/scaler_tables.h"
#include "libs/graphics/scalers/triscan.h"

namespace ovn {

Scale_Func Scale_C_Function(Scaler scaler)
{
    switch (scaler) {
    case Scaler::Bilinear:
        return Scale<BilinearFilter, PortableForm>;
    case Scaler::BiAdapt:
        return Scale<BiAdaptFilter, PortableForm>;
    case Scaler::BiAdaptAdv:
        return Scale<BiAdaptAdvFilter, PortableForm>;
    case Scaler::TriScan:
        return Scale<TriScanFilter, PortableForm>;
    case Scaler::Hq:
        return Scale<HqFilter, PortableForm>;
    // Takes Nearest and any value outside the enum, so the result is not null.
    default:
        return Scale<NearestFilter, PortableForm>;
    }
}

} // namespace ovn

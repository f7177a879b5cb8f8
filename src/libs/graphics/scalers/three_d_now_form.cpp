// What 3DNow adds to the MMX form: its own prefetch, and a faster way to leave the MMX state.

#ifdef __SSE__

#include "libs/graphics/scalers/bilinear.h"
#include "libs/graphics/scalers/mmx_form.h"
#include "libs/graphics/scalers/nearest.h"
#include "libs/graphics/scalers/scaler_tables.h"

namespace ovn {
namespace {

// In assembly, since compilers turn the one intrinsic into SSE and are dropping the other.
struct ThreeDNowForm : MmxForm {
    using MmxForm::MmxForm;

    static void prefetch(const Pixel* pixels) { asm("prefetch %0" : : "m"(*pixels)); }
    static void finish() { asm volatile("femms"); }
};

} // namespace

Scale_Func Scale_3DNow_Function(Scaler scaler)
{
    switch (scaler) {
    case Scaler::Nearest:
        return Scale<NearestFilter, ThreeDNowForm>;
    case Scaler::Bilinear:
        return Scale<BilinearFilter, ThreeDNowForm>;
    default:
        return Scale_MMX_Function(scaler);
    }
}

} // namespace ovn

#endif

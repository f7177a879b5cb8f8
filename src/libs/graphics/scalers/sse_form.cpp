// What SSE adds to the MMX form: prefetching, a sum of differences, and stores past the cache.

#ifdef __SSE__

#include "libs/graphics/scalers/biadv.h"
#include "libs/graphics/scalers/bilinear.h"
#include "libs/graphics/scalers/mmx_form.h"
#include "libs/graphics/scalers/nearest.h"
#include "libs/graphics/scalers/scaler_tables.h"
#include "libs/graphics/scalers/triscan.h"

#include <xmmintrin.h>

namespace ovn {
namespace {

struct SseForm : MmxForm {
    using MmxForm::MmxForm;

    static void prefetch(const Pixel* pixels) { _mm_prefetch(pixels, _MM_HINT_T0); }

    static int distance(Pixel keyA, Pixel keyB)
    {
        // The instruction adds up the absolute differences of the bytes. Doubling brings the sum
        // to the scale of the thresholds, which count doubled components: bytes that differ by 4,
        // 2 and 0 give 2 * 6 = 12.
        return 2 * _mm_cvtsi64_si32(_mm_sad_pu8(loaded(keyA), loaded(keyB)));
    }
};

/// For the filters that do little but write.
struct StreamingSseForm : SseForm {
    using SseForm::SseForm;

    static void store(Pixel* target, Quad pixels)
    {
        // The streaming store faults unless its address is a multiple of 16. An area that starts
        // at an odd source x starts 8 bytes off in the target, so such targets need the ordinary
        // store.
        if (std::bit_cast<std::uintptr_t>(target) % sizeof pixels == 0)
            _mm_stream_ps(reinterpret_cast<float*>(target), std::bit_cast<__m128>(pixels));
        else
            StoreQuad(target, pixels);
    }

    static void finish()
    {
        // Streamed stores are weakly ordered, so the fence puts them ahead of any store that
        // follows the run.
        _mm_sfence();
        SseForm::finish();
    }
};

} // namespace

Scale_Func Scale_SSE_Function(Scaler scaler)
{
    switch (scaler) {
    case Scaler::Nearest:
        return Scale<NearestFilter, StreamingSseForm>;
    case Scaler::Bilinear:
        return Scale<BilinearFilter, StreamingSseForm>;
    case Scaler::BiAdaptAdv:
        return Scale<BiAdaptAdvFilter, SseForm>;
    case Scaler::TriScan:
        return Scale<TriScanFilter, SseForm>;
    default:
        return Scale_MMX_Function(scaler);
    }
}

} // namespace ovn

#endif

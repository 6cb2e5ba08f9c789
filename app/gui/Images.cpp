/*
 * Each picture function owns a function-local static CachedPicture named after the function and
 * returns its Get result, so the cache object is built on the first call and shared by every later
 * one.
 */
#include "app/gui/Images.h"

namespace Images {

#define OBRX_IMAGE(name)                                   \
    framework::PicturePtr name() {                         \
        static framework::CachedPicture cache(QStringLiteral(#name)); \
        return cache.Get();                                \
    }

OBRX_IMAGE(Twitter_dgrau16)
OBRX_IMAGE(Twitter_weiss16)
OBRX_IMAGE(Facebook_weiss16)
OBRX_IMAGE(Facebook_dgrau16)
OBRX_IMAGE(ShareIcon24)
OBRX_IMAGE(ObrelixIcon256x256)
OBRX_IMAGE(InfoLine25)
OBRX_IMAGE(clipboard24)
OBRX_IMAGE(Spenden25)
OBRX_IMAGE(PendrakeLogoV3White128)
OBRX_IMAGE(PendrakeLogoV3Black128)
OBRX_IMAGE(ShareIcon_w24)
OBRX_IMAGE(ObrelixIcon120)

#undef OBRX_IMAGE

}  // namespace Images

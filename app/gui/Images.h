#pragma once
#include "framework/gui/Picture.h"

// The program's pictures, each from "<name>.png" and "<name>@2x.png" beside the executable.
// Loaded at first use and kept; null while the files cannot be loaded, tried again next time.
namespace Images {

framework::PicturePtr Twitter_dgrau16();
framework::PicturePtr Twitter_weiss16();
framework::PicturePtr Facebook_weiss16();
framework::PicturePtr Facebook_dgrau16();
framework::PicturePtr ShareIcon24();
framework::PicturePtr ObrelixIcon256x256();
framework::PicturePtr InfoLine25();
framework::PicturePtr clipboard24();
framework::PicturePtr Spenden25();
framework::PicturePtr PendrakeLogoV3White128();
framework::PicturePtr PendrakeLogoV3Black128();
framework::PicturePtr ShareIcon_w24();
framework::PicturePtr ObrelixIcon120();

}  // namespace Images

// Sizes of the shoe house's pictures that decide play (thumbs, tools, targets, hit boxes),
// in design units. The packaged PNGs win when they are present.
#pragma once

namespace shoes {

// Registers the first scene's sizes; called at the start of its scene factory.
void RegisterDigPictureSizes();
// Registers the second scene's sizes; called at the start of its scene factory.
void RegisterHousePictureSizes();

}  // namespace shoes

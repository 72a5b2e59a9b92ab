// Pictograms of the UI, as shapes in a unit box (about -1..1) centred on the origin, so every
// button draws them at its own size.
#pragma once

#include "shape.h"

namespace artgen::icons {

Shape turnAround();
Shape sword(float angle);
Shape slashRight();
Shape strikeSide();
Shape strikeBothSides();
Shape pause();
Shape play();
Shape home();
Shape back();
Shape chevron(bool right);
Shape cross();
Shape speaker();
Shape soundWaves();
Shape musicNote();
Shape slashOut();
Shape padlock();

// Places a unit icon at `centre`, `radius` pixels from its middle to its edge.
inline Shape place(const Shape& icon, Vec2 centre, float radius) { return transformed(icon, Xform{centre, 0, radius}); }

}  // namespace artgen::icons

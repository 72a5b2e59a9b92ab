/*
 * Builds the button pictograms by joining, cutting and inflating a few basic shapes. Coordinates
 * are in icon units with y growing downwards, so a negative y is towards the top. Each function
 * returns a new shape and keeps no state; colour, outline and pixel size are left to the caller.
 * Line thickness scales with the icon: a capsule radius of 0.15 placed at radius 54 becomes about
 * 8 pixels.
 */
#include "ui_icons.h"

#include <cmath>

namespace artgen::icons {

Shape turnAround() {
    // The half ring passes over the top and ends at x = 0.05 - 0.5 = -0.45 and x = 0.55. The arrow
    // head and the tail start from those two points, so changing the centre or radius means moving
    // both.
    const Shape bend = arc({0.05f, 0.1f}, 0.5f, 0.15f, kPi, 2 * kPi);
    const Shape tailEnd = capsule({0.55f, 0.1f}, {0.55f, 0.45f}, 0.15f);
    const Shape head = inflate(polygon({{-0.82f, 0.02f}, {-0.08f, 0.02f}, {-0.45f, 0.6f}}), 0.04f);
    return uniteAll({bend, tailEnd, head});
}

// At angle 0 the blade lies along +x with its tip at 0.82; the turn is about the origin, near the
// guard rather than the middle of the sword.
Shape sword(float angle) {
    const Shape s = uniteAll({polygon({{-0.2f, -0.11f}, {0.62f, -0.11f}, {0.82f, 0}, {0.62f, 0.11f}, {-0.2f, 0.11f}}),
                              roundRect({-0.24f, 0}, {0.06f, 0.3f}, 0.05f), capsule({-0.58f, 0}, {-0.28f, 0}, 0.085f),
                              circle({-0.62f, 0}, 0.12f)});
    return transformed(s, Xform{{0, 0}, angle, 1});
}

Shape slashRight() { return crescent({0.05f, 0}, 0.78f, {-0.28f, 0}, 0.78f); }

Shape strikeSide() {
    // The half plane's direction points away from the side that is kept, so {-1, 0} at x = 0.35
    // keeps the slash to the right of 0.35 and clears room for the sword.
    return unite(transformed(sword(deg(-25)), Xform{{-0.22f, 0.12f}, 0, 0.85f}), intersect(slashRight(), halfPlane({0.35f, 0}, {-1, 0})));
}

Shape strikeBothSides() {
    const Shape right = intersect(crescent({0.12f, 0}, 0.82f, {-0.26f, 0}, 0.82f), halfPlane({0.5f, 0}, {-1, 0}));
    // This is the right slash with every x negated; edit both together to keep the icon
    // symmetrical.
    const Shape left = intersect(crescent({-0.12f, 0}, 0.82f, {0.26f, 0}, 0.82f), halfPlane({-0.5f, 0}, {1, 0}));
    return uniteAll({right, left, transformed(sword(deg(-90)), Xform{{0, 0.05f}, 0, 0.9f})});
}

Shape pause() {
    return unite(roundRect({-0.28f, 0}, {0.15f, 0.5f}, 0.08f), roundRect({0.28f, 0}, {0.15f, 0.5f}, 0.08f));
}

Shape play() { return inflate(polygon({{-0.3f, -0.48f}, {0.52f, 0}, {-0.3f, 0.48f}}), 0.07f); }

Shape home() {
    const Shape roof = inflate(polygon({{-0.66f, -0.02f}, {0, -0.62f}, {0.66f, -0.02f}}), 0.06f);
    const Shape body = roundRect({0, 0.25f}, {0.44f, 0.33f}, 0.06f);
    // The door ends at y = 0.60, just past the body's lower edge at 0.58, so the cut opens at the
    // bottom instead of leaving a thin sill.
    const Shape door = roundRect({0, 0.36f}, {0.13f, 0.24f}, 0.05f);
    return subtract(unite(roof, body), door);
}

Shape back() {
    const Shape bend = arc({0.05f, 0.08f}, 0.42f, 0.14f, -kPi / 2, kPi / 2);
    const Shape bottom = capsule({0.05f, 0.5f}, {-0.3f, 0.5f}, 0.14f);
    const Shape head = inflate(polygon({{-0.1f, -0.7f}, {-0.1f, -0.0f}, {-0.62f, -0.35f}}), 0.04f);
    // The ring's ends are at y = 0.08 - 0.42 = -0.34 and 0.08 + 0.42 = 0.5, where the two straight
    // pieces take over with the same thickness.
    return uniteAll({bend, bottom, head, capsule({0.05f, -0.34f}, {-0.12f, -0.34f}, 0.14f)});
}

Shape chevron(bool right) {
    const float s = right ? 1.0f : -1.0f;
    return polyline({{-0.2f * s, -0.48f}, {0.28f * s, 0}, {-0.2f * s, 0.48f}}, 0.16f);
}

Shape cross() { return unite(capsule({-0.42f, -0.42f}, {0.42f, 0.42f}, 0.15f), capsule({-0.42f, 0.42f}, {0.42f, -0.42f}, 0.15f)); }

Shape speaker() {
    return inflate(polygon({{-0.62f, -0.2f}, {-0.36f, -0.2f}, {0.02f, -0.52f}, {0.02f, 0.52f}, {-0.36f, 0.2f}, {-0.62f, 0.2f}}), 0.05f);
}

Shape soundWaves() {
    return unite(arc({0.05f, 0}, 0.3f, 0.07f, -0.9f, 0.9f), arc({0.05f, 0}, 0.55f, 0.07f, -0.95f, 0.95f));
}

Shape musicNote() {
    return uniteAll({ellipse({-0.38f, 0.42f}, 0.2f, 0.15f, -0.4f), ellipse({0.34f, 0.3f}, 0.2f, 0.15f, -0.4f),
                     capsule({-0.22f, 0.38f}, {-0.22f, -0.42f}, 0.06f), capsule({0.5f, 0.26f}, {0.5f, -0.54f}, 0.06f),
                     polygon({{-0.28f, -0.52f}, {0.56f, -0.66f}, {0.56f, -0.44f}, {-0.28f, -0.3f}})});
}

Shape slashOut() { return capsule({-0.62f, -0.62f}, {0.62f, 0.62f}, 0.1f); }

Shape padlock() {
    const Shape shackle = arc({0, -0.2f}, 0.34f, 0.11f, kPi, 2 * kPi);
    // The legs run down to y = 0.05 while the body starts at -0.06, and this overlap joins them
    // without a gap.
    const Shape legs = unite(capsule({-0.34f, -0.2f}, {-0.34f, 0.05f}, 0.11f), capsule({0.34f, -0.2f}, {0.34f, 0.05f}, 0.11f));
    const Shape body = roundRect({0, 0.32f}, {0.55f, 0.38f}, 0.12f);
    return uniteAll({shackle, legs, body});
}

}  // namespace artgen::icons

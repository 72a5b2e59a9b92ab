#pragma once
// Private to the physics files: keeping a Box2D body and its scene object in the same place.
#include <box2d/b2_body.h>

namespace zed {

class GameObject;

// A body definition at the object's world position and rotation, enabled while the object is active.
b2BodyDef BodyDefAt(const GameObject& object, b2BodyType type);
// Enables the body while the object is active and moves it to the object when they differ (keeping its
// velocity, waking it so it meets what it was moved into).
void FollowObject(b2Body& body, const GameObject& object);
// Writes the body's position and rotation to the object (its z is kept).
void WritePose(const b2Body& body, GameObject& object);

}  // namespace zed

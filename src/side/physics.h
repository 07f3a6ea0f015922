#pragma once

// A thin layer over Box2D that moves named items as bodies: gravity, bodies with a shape, density,
// friction and bounce, joints between two named items, forces, impulses, velocities and damping, and a
// world that is started, stopped and paused. Positions are design pixels and angles degrees; the world
// works in metres at 30 pixels a metre. Each step writes the bodies' places back to their items.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace tessel {

enum class BodyType { kStatic, kDynamic, kKinematic };

struct BodyDesc {
  BodyType type = BodyType::kDynamic;
  // The shape, in pixels about the item's anchor point: a circle of this radius, else the polygon
  // (3 to 8 points), else the item's own rectangle.
  std::optional<float> radius;
  std::vector<engine::Point> polygon;
  float density = 1;
  float friction = 0.3f;
  float bounce = 0.2f;
  bool isSensor = false;
  bool fixedRotation = false;
};

enum class JointType { kPivot, kDistance, kWeld };

class Physics {
 public:
  Physics();
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // Start makes the world (gravity 9.8 m/s^2 down at first); Stop destroys it and every body.
  void Start();
  void Stop();
  void Pause(bool paused);
  bool IsRunning() const;

  // Pixels per second squared.
  void SetGravity(float x, float y);

  // Makes the named item a body at its present place; false when the item or a body is missing.
  bool AddBody(std::string_view item, const BodyDesc& desc = {});
  void RemoveBody(std::string_view item);
  bool HasBody(std::string_view item) const;

  // A joint between two bodies: a pivot or weld at the anchor, a distance rod between their anchors.
  bool AddJoint(JointType type, std::string_view itemA, std::string_view itemB, engine::Point anchor);

  void ApplyForce(std::string_view item, float x, float y);
  void ApplyLinearImpulse(std::string_view item, float x, float y);
  void SetLinearVelocity(std::string_view item, float x, float y);
  std::optional<engine::Point> GetLinearVelocity(std::string_view item) const;
  void SetLinearDamping(std::string_view item, float damping);
  void SetAngularDamping(std::string_view item, float damping);

  // Advances the world by the step unless paused or stopped, and moves the items.
  void Step(double seconds);

 private:
  struct World;
  std::unique_ptr<World> world_;
  bool paused_ = false;
};

namespace gSDK {
inline Physics physics;
}  // namespace gSDK

}  // namespace tessel

/*
 * Keeps a Box2D world and a map from item name to body, converting between pixels and metres and
 * between degrees and radians wherever a value crosses over. AddBody reads an item's place and
 * shape once; from then on Step moves the body and overwrites the item's position and rotation, so
 * a change made to the item by hand is lost at the next step. Items are looked up by name each
 * time and no pointer to them is kept. Bodies, joints and gravity need Start to have been called
 * first.
 */
#include "side/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/display_object.h"
#include "engine/log.h"
#include "tessel/display/registry.h"

namespace tessel {
namespace {

constexpr float kPixelsPerMetre = 30;
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;
// Solver passes per step: more of them make contacts and joints firmer but each step slower.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Box2D takes a polygon only when it encloses some area.
constexpr float kMinimumArea = 1e-4f;

// The shoelace sum; its sign depends on the winding order, so the caller compares the absolute
// value. The points are in metres: a square of 30 by 30 pixels gives 1, and the minimum of 1e-4 is
// about 0.09 square pixels.
float Area(const std::vector<b2Vec2>& points) {
  float twice = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const b2Vec2& a = points[i];
    const b2Vec2& b = points[(i + 1) % points.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

// Scales without any offset, so it serves velocities, forces and gravity as well as positions. The
// y axis is not flipped, which is why downward gravity is positive.
b2Vec2 ToWorld(float x, float y) {
  return {x / kPixelsPerMetre, y / kPixelsPerMetre};
}

b2BodyType ToBox2D(BodyType type) {
  switch (type) {
    case BodyType::kStatic:
      return b2_staticBody;
    case BodyType::kKinematic:
      return b2_kinematicBody;
    case BodyType::kDynamic:
      break;
  }
  return b2_dynamicBody;
}

}  // namespace

// The b2World owns the bodies and the map only points at them, so a body must leave both together.
// The starting gravity of 9.8 equals 294 pixels per second squared.
struct Physics::World {
  b2World world{b2Vec2(0, 9.8f)};
  std::map<std::string, b2Body*, std::less<>> bodies;

  b2Body* Find(std::string_view item) const {
    const auto found = bodies.find(item);
    return found == bodies.end() ? nullptr : found->second;
  }
};

Physics::Physics() = default;
Physics::~Physics() = default;

void Physics::Start() {
  // A second Start keeps the existing world with its bodies and merely lifts the pause.
  if (!world_) world_ = std::make_unique<World>();
  paused_ = false;
}

void Physics::Stop() {
  world_.reset();
  paused_ = false;
}

void Physics::Pause(bool paused) {
  // Start and Stop both clear this flag, so a pause set before Start does not last.
  paused_ = paused;
}

bool Physics::IsRunning() const {
  return world_ && !paused_;
}

void Physics::SetGravity(float x, float y) {
  // Without a world the value is dropped, and a new world begins with its default gravity again.
  if (world_) world_->world.SetGravity(ToWorld(x, y));
}

bool Physics::AddBody(std::string_view item, const BodyDesc& desc) {
  engine::DisplayObject* object = gSDK::GetObject(item);
  // The map holds one body per name, so a second one for the same item is refused; RemoveBody has
  // to come first.
  if (!world_ || !object || world_->Find(item)) {
    engine::Log("physics: no body for '{}'", item);
    return false;
  }
  b2BodyDef def;
  def.type = ToBox2D(desc.type);
  def.position = ToWorld(object->x, object->y);
  def.angle = object->rotation / kDegreesPerRadian;
  def.fixedRotation = desc.fixedRotation;
  b2Body* body = world_->world.CreateBody(&def);

  // Both shapes are declared outside the branches because the fixture definition keeps a pointer
  // to one of them until CreateFixture, which makes its own copy.
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2FixtureDef fixture;
  // A radius wins over a polygon. A polygon with too few or too many points is not refused but
  // gives way to the item's rectangle.
  if (desc.radius) {
    circle.m_radius = *desc.radius / kPixelsPerMetre;
    fixture.shape = &circle;
  } else if (desc.polygon.size() >= 3 && desc.polygon.size() <= b2_maxPolygonVertices) {
    std::vector<b2Vec2> points;
    for (const engine::Point& p : desc.polygon) points.push_back(ToWorld(p.x, p.y));
    if (std::abs(Area(points)) < kMinimumArea) {
      engine::Log("physics: the polygon of '{}' is degenerate", item);
      // The body already exists in the world but not in the map, so it must be destroyed here or
      // nothing could reach it by name.
      world_->world.DestroyBody(body);
      return false;
    }
    // Set builds the convex hull of the points, so dents in an outline are filled.
    polygon.Set(points.data(), static_cast<int32>(points.size()));
    fixture.shape = &polygon;
  } else {
    // Only the rectangle follows the item's scale; a radius or polygon is used as given. The
    // absolute value handles mirrored items, and the floor of 1 pixel keeps the box from having no
    // area.
    const float w = std::max(1.f, object->width() * std::abs(object->xScale));
    const float h = std::max(1.f, object->height() * std::abs(object->yScale));
    // SetAsBox takes half sizes: 60 by 30 pixels become 1 and 0.5 metres.
    polygon.SetAsBox(w / 2 / kPixelsPerMetre, h / 2 / kPixelsPerMetre);
    fixture.shape = &polygon;
  }
  fixture.density = desc.density;
  fixture.friction = desc.friction;
  fixture.restitution = desc.bounce;
  fixture.isSensor = desc.isSensor;
  body->CreateFixture(&fixture);
  world_->bodies.emplace(std::string(item), body);
  return true;
}

void Physics::RemoveBody(std::string_view item) {
  if (!world_) return;
  const auto found = world_->bodies.find(item);
  if (found == world_->bodies.end()) return;
  // Box2D destroys the joints attached to the body along with it.
  world_->world.DestroyBody(found->second);
  world_->bodies.erase(found);
}

bool Physics::HasBody(std::string_view item) const {
  return world_ && world_->Find(item);
}

bool Physics::AddJoint(JointType type, std::string_view itemA, std::string_view itemB, engine::Point anchor) {
  b2Body* a = world_ ? world_->Find(itemA) : nullptr;
  b2Body* b = world_ ? world_->Find(itemB) : nullptr;
  // Both items must already have bodies, and a body cannot be joined to itself.
  if (!a || !b || a == b) {
    engine::Log("physics: no joint between '{}' and '{}'", itemA, itemB);
    return false;
  }
  const b2Vec2 at = ToWorld(anchor.x, anchor.y);
  switch (type) {
    case JointType::kPivot: {
      b2RevoluteJointDef def;
      def.Initialize(a, b, at);
      world_->world.CreateJoint(&def);
      break;
    }
    case JointType::kWeld: {
      b2WeldJointDef def;
      def.Initialize(a, b, at);
      world_->world.CreateJoint(&def);
      break;
    }
    case JointType::kDistance: {
      b2DistanceJointDef def;
      // The rod is fastened to the first body at its own position and to the second at the given
      // anchor; their present distance becomes its length.
      def.Initialize(a, b, a->GetPosition(), at);
      world_->world.CreateJoint(&def);
      break;
    }
  }
  return true;
}

void Physics::ApplyForce(std::string_view item, float x, float y) {
  if (b2Body* body = world_ ? world_->Find(item) : nullptr) {
    // A force acts only during the next step, so a steady push needs a call before each one. The
    // true wakes a sleeping body.
    body->ApplyForceToCenter(ToWorld(x, y), true);
  }
}

void Physics::ApplyLinearImpulse(std::string_view item, float x, float y) {
  if (b2Body* body = world_ ? world_->Find(item) : nullptr) {
    // Changes the velocity at once: an impulse of 30 on a body of mass 1 adds 1 metre, or 30
    // pixels, per second.
    body->ApplyLinearImpulseToCenter(ToWorld(x, y), true);
  }
}

void Physics::SetLinearVelocity(std::string_view item, float x, float y) {
  if (b2Body* body = world_ ? world_->Find(item) : nullptr) body->SetLinearVelocity(ToWorld(x, y));
}

std::optional<engine::Point> Physics::GetLinearVelocity(std::string_view item) const {
  b2Body* body = world_ ? world_->Find(item) : nullptr;
  // An empty result means there is no body, as opposed to one at rest.
  if (!body) return std::nullopt;
  const b2Vec2 v = body->GetLinearVelocity();
  return engine::Point{v.x * kPixelsPerMetre, v.y * kPixelsPerMetre};
}

void Physics::SetLinearDamping(std::string_view item, float damping) {
  if (b2Body* body = world_ ? world_->Find(item) : nullptr) body->SetLinearDamping(damping);
}

void Physics::SetAngularDamping(std::string_view item, float damping) {
  if (b2Body* body = world_ ? world_->Find(item) : nullptr) body->SetAngularDamping(damping);
}

void Physics::Step(double seconds) {
  if (!IsRunning() || seconds <= 0) return;
  world_->world.Step(static_cast<float>(seconds), kVelocityIterations, kPositionIterations);
  // Erasing returns the next entry, so the iterator is advanced by hand only when the body stays.
  for (auto it = world_->bodies.begin(); it != world_->bodies.end();) {
    engine::DisplayObject* object = gSDK::GetObject(it->first);
    // An item that has left the display takes its body along.
    if (!object) {
      world_->world.DestroyBody(it->second);
      it = world_->bodies.erase(it);
      continue;
    }
    const b2Vec2 p = it->second->GetPosition();
    object->x = p.x * kPixelsPerMetre;
    object->y = p.y * kPixelsPerMetre;
    // Box2D does not wrap the angle, so two full turns give 720 degrees.
    object->rotation = it->second->GetAngle() * kDegreesPerRadian;
    ++it;
  }
}

}  // namespace tessel

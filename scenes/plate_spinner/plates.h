#pragma once

// Dora Plum's eight plates on their poles, apart from their pictures. Each plate turns at a speed in
// degrees per frame (positive is clockwise on the screen, where y grows downward) that a drag around its
// centre raises or lowers within the limits of its size; the spin dies away by itself, half as fast when
// the plate turns the way it likes. The act stands when no plate is held and all eight turn faster than
// the speed limit at once.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace scenes::plate_spinner {

struct Vec {
  double x = 0, y = 0;
};

// What a size of plate allows: the speed's bounds, how fast the spin dies away (degrees per frame per
// second) and how much of a drag turns into spin.
struct RotateInfo {
  double limitup = 0, limitdown = 0;
  double acceleration = 0;
  double torsion = 0;
};

inline constexpr RotateInfo Plate_S_RotateInfo{
    .limitup = 5, .limitdown = -5, .acceleration = 0.3, .torsion = 0.3};
inline constexpr RotateInfo Plate_M_RotateInfo{
    .limitup = 4, .limitdown = -4, .acceleration = 0.22, .torsion = 0.25};
inline constexpr RotateInfo Plate_L_RotateInfo{
    .limitup = 3, .limitdown = -3, .acceleration = 0.17, .torsion = 0.2};
inline constexpr RotateInfo Plate_XL_RotateInfo{
    .limitup = 2, .limitdown = -2, .acceleration = 0.12, .torsion = 0.15};

// Expert mode: every size's spin dies away a third faster.
inline constexpr double kExpertAcceleration = 4.0 / 3.0;
// Every plate must turn faster than this, either way.
inline constexpr double speed_limit = 0.8;
// A skip sets a plate that turns too slowly going at this much more, the way it already turns.
inline constexpr double kSkipBoost = 2;
// The share of the dying away that a plate turning its preferred way keeps.
inline constexpr double kPreferredDecay = 0.5;

inline constexpr std::size_t kPlates = 8;

// The plates in the order the scene lists them, each with the size record it takes and the way it likes
// to turn (true: clockwise).
struct PlateSpec {
  std::string_view name;
  const RotateInfo* rotate;
  bool clockwise;
};
inline constexpr std::array<PlateSpec, kPlates> kPlateSpecs{{
    {"plate_xxl_1", &Plate_XL_RotateInfo, false},
    {"plate_xxl_2", &Plate_XL_RotateInfo, true},
    {"plate_xl_1", &Plate_L_RotateInfo, true},
    {"plate_xl_2", &Plate_L_RotateInfo, true},
    {"plate_l_1", &Plate_M_RotateInfo, false},
    {"plate_l_2", &Plate_M_RotateInfo, true},
    {"plate_s_1", &Plate_S_RotateInfo, false},
    {"plate_s_2", &Plate_S_RotateInfo, true},
}};

// The signed angle (radians) that the pointer swept about the centre in one frame, times the share of its
// movement that ran along the circle: a straight push toward or away from the centre gives nothing, a
// circular stroke the whole angle. Clockwise on the screen is positive.
double SweptAngle(Vec pointer, Vec movement, Vec centre);

class PlateRack {
 public:
  struct Plate {
    std::string name;
    double angle = 0;         // degrees
    double rotate_speed = 0;  // degrees per frame
    RotateInfo rotate;
    bool clockwise = false;  // the way it likes to turn
  };

  // The eight plates standing still; in expert mode their spin dies away faster.
  explicit PlateRack(bool expert);

  const std::array<Plate, kPlates>& plates() const { return plates_; }
  std::array<Plate, kPlates>& plates() { return plates_; }
  // The plate of that name, or none.
  std::optional<std::size_t> Find(std::string_view name) const;

  // The held plate dragged for one frame of dt seconds: the pointer is at `pointer` after moving by
  // `movement`, both in scene pixels, and the plate's centre is at `centre`.
  void Drag(std::size_t plate, Vec pointer, Vec movement, Vec centre, double dt);
  // One frame of every plate's spin dying away toward 0, never past it.
  void DieAway(double dt);
  // One frame of turning: each plate's angle moves on by its speed (per frame, whatever its length).
  void Turn();

  // No plate held, and every plate faster than the speed limit.
  bool AllSpinning(bool held) const;
  // Every plate that turns too slowly is set going; the others keep their speed.
  void Skip();

 private:
  std::array<Plate, kPlates> plates_;
};

}  // namespace scenes::plate_spinner

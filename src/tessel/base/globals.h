#pragma once

// The framework's global state: the frame clock, the pointer, the names of the items of the last input
// events, the current scene's paths and the flags that every module reads. One game thread owns it all.

#include <string>

namespace tessel {

// Frame clock, written by the main loop and by gResetTimer.
inline double gTimerMsc = 0;      // ms: clock reading of the current frame
inline double gTimer = 0;         // s: gTimerMsc / 1000
inline double gDeltaTimeMsc = 0;  // ms: this frame's reading minus gPrevTimer
inline double gDeltaTime = 0;     // s: gDeltaTimeMsc / 1000
inline double gPrevTimer = 0;     // ms: clock reading of the previous frame

struct PointerState {
  float MouseX = 0, MouseY = 0;            // content coordinates of the last touch event
  float MouseDeltaX = 0, MouseDeltaY = 0;  // movement of the last move or end; 0 after every frame
};
inline PointerState gApplication;

// Names of the items of the last touch began, touch ended, pointer entered and pointer left.
struct LastEventNames {
  std::string OnClick, OnMouseUp, OnMouseEnter, OnMouseLeave;
};
inline LastEventNames gGameWindow;

inline std::string gSceneName;     // the current scene
inline std::string gGraphicsPath;  // "scenes/" + scene + "/": its pictures
inline std::string gScriptPath;    // the same folder: its layout files

// The master-volume fade (AudioFade, ProcessAudioVolume).
inline double gAudioVolumeTime = 0;  // seconds of fade left
inline double gAudioVolumeDir = 0;   // above 0 fades in, otherwise out

inline bool gGamePaused = false;  // set only through PauseGame
inline bool gLoading = false;     // while the framework's layout transition runs
inline bool dDebug = true;        // integrity checks, odd-size image messages, the developer console

// Depth requests for SetWindowDepth, which acts on WD_FRONTMOST only.
inline constexpr int WD_BACKMOST = 1, WD_FRONTMOST = 2, WD_ONEHIGHER = 3, WD_ONELOWER = 4;

// Pi at the precisions that the scenes' wave animations were tuned with.
inline constexpr double MC_PI = 3.14159265, MC_2PI = 6.2831853, MC_PI2 = 1.57079632;

// Text alignment flags, added together (kHAlignCenter + kVAlignCenter = 5).
inline constexpr int kHAlignLeft = 0, kHAlignCenter = 1, kHAlignRight = 2;
inline constexpr int kVAlignTop = 0, kVAlignCenter = 4, kVAlignBottom = 8;
inline constexpr int kNoWrap = 16;  // consulted by no operation

enum class ButtonKind { kPush = 0, kToggle = 1, kRadio = 2 };
inline constexpr ButtonKind kPush = ButtonKind::kPush, kToggle = ButtonKind::kToggle,
                            kRadio = ButtonKind::kRadio;

inline constexpr int kAllLayers = -1;    // consulted by no operation
inline constexpr float kCenter = 80000;  // an x or y that means the content centre
inline constexpr float kMax = 160000;    // a width or height that means the full content size

}  // namespace tessel

#pragma once

#include "engine/scene/component.h"

// Components that adapt the camera, canvas or collider on their node to the shape of the screen.
namespace tilenook {

// Gives the view the shape of the interface's reference, whatever that of the screen.
class CameraAspect final : public Component {
  void OnStart() override;
};

// Shows at least `unitsSize` of height and that much at `targetAspect` of width, but no more than the limits.
class CameraFitScreen final : public Component {
 public:
  void ComputeResolution() const;

  float unitsSize = 11.25f;
  float targetAspect = 1.7777778f;
  float maxWidth = 24.96f;
  float maxHeight = 24.96f;

 private:
  void OnCreate() override;
};

// Widens the view of screens that are taller than the interface's reference, so that its width stays.
class CameraOrtographicSizeMatchScreen final : public Component {
 public:
  void ResizeCamera() const;

 private:
  void OnStart() override;

  float baseSize = 0;
};

// Fits a screen canvas by its width on wide screens and by its height on others, or the reverse.
class CanvasMatchScreen final : public Component {
 public:
  void UpdateCanvas() const;

  bool invert = false;

 private:
  void OnStart() override;
};

// Stretches a box collider over everything that the camera shows.
class Touchblocker final : public Component {
 public:
  void UpdateTouchblocker() const;
};

}  // namespace tilenook

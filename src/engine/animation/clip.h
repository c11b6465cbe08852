#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/tween/ease.h"

namespace tilenook {

class Node;

// A value at a time in seconds. The ease shapes the way to this key from the one before.
template <typename T>
struct Keyframe {
  float time;
  T value;
  Ease ease = Ease::InOutSine;
};

template <typename T>
using Keyframes = std::vector<Keyframe<T>>;  // by time

// A named keyframe animation. Each track drives the descendant at a path, or with "" the node that
// plays the clip. Copies share their tracks, so make a clip once and hand it to every player:
//
//   static const Clip press = Clip("Press").Scale("Icon", {{0, 1}, {0.1f, 0.9f, Ease::OutQuad}});
class Clip {
 public:
  explicit Clip(std::string name);

  // Anchored for an interface node, otherwise local.
  Clip& Position(std::string path, Keyframes<Vec2> keys);
  Clip& X(std::string path, Keyframes<float> keys);
  Clip& Y(std::string path, Keyframes<float> keys);
  Clip& Scale(std::string path, Keyframes<float> keys);
  Clip& ScaleXY(std::string path, Keyframes<Vec2> keys);
  Clip& Rotation(std::string path, Keyframes<float> keys);
  Clip& Size(std::string path, Keyframes<Vec2> keys);  // the size delta
  // Of the node's canvas group when it has one, otherwise of its sprite or graphic.
  Clip& Alpha(std::string path, Keyframes<float> keys);
  // These two change at each key. Pictures are named by resource path.
  Clip& Active(std::string path, Keyframes<bool> keys);
  Clip& Picture(std::string path, Keyframes<std::string> keys);
  // Any other number.
  Clip& Value(std::string path, Keyframes<float> keys, std::function<void(Node&, float)> set);

  // Called with the playing node when playback passes the time. Sampling calls nothing.
  Clip& Call(float time, std::function<void(Node&)> action);
  Clip& Looping();
  // A clip lasts until its last key or call, unless this makes it longer.
  Clip& Lasting(float seconds);

  const std::string& Name() const;
  float Length() const;
  bool IsLooping() const;

  // Poses the tree. A track whose node is missing is passed over, with one warning.
  void Sample(Node& root, float time) const;
  // The calls due in playback after `from` and up to `to`, in order, over every loop in between. A loop
  // that would only begin at `to` is left out when playback ends there.
  std::vector<std::function<void(Node&)>> CallsBetween(float from, float to, bool endsThere) const;
  bool HasCalls() const;

 private:
  struct Data;

  Data& Edit();
  // What a track's setter does to the tree: it either only places, turns, sizes or fades its node, or it may
  // run other code, as switching a node on runs hooks.
  enum class Setting { Poses, MayChangeTheTree };

  template <typename T, typename Setter>
  Clip& AddTrack(std::string path, Keyframes<T> keys, Setter set, Setting setting);

  std::shared_ptr<Data> data;
};

}  // namespace tilenook

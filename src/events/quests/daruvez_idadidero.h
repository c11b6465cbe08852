#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace tilenook {

class Animator;
class Label;

// The Wednesday quest's cookie jar, in the lower right corner of its parent. Each step is a layer of cookies.
class DaruvezIdadidero final : public Component {
 public:
  static constexpr const char* kTemplate = "DecorScene/quest/DaruvezIdadidero Container Backup";

  static void Build(Node& node);

  // Slides up, filled to a step.
  void ShowJar(int step);
  void ShowProgress(int step);
  void SetOpen(bool open);
  // Pops a layer of cookies in; the lowest is 0.
  void AddBlock(int index);

  bool showJarDone = false;
  std::vector<Ref<Node>> lines;  // the layers, under `cookiesParent`
  Ref<Node> cookiesParent;
  Ref<Label> progressText;

 private:
  Ref<Animator> lid;
};

}  // namespace tilenook

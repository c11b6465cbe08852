#pragma once

#include <string>

#include "engine/scene/node.h"

namespace tilenook {

class ILevelGoal;
class Text;

// Shows what a goal still needs. A counter named after one of the spreading or layered obstacles also
// follows the totals that those announce.
class TargetCounter : public Component {
 public:
  void ShowValue(const std::string& value);
  // Swaps the number for the clip "Complete". Outside play it does nothing.
  void Complete();

  Ref<Text> counter;
  Ref<Node> nodeTarget;  // where collected items fly
  Ref<ILevelGoal> mode;
  bool complete = false;

 protected:
  void OnCreate() override;

 private:
  void UpdateDestroyLayerCounter(int left, const std::string& kind);
};

}  // namespace tilenook

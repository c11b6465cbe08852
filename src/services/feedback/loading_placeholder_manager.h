#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/rect_transform.h"

namespace tilenook {

// A box with a highlight that sweeps across it.
class LoadingPlaceholder : public Component {
 public:
  static void Build(Node& root);

 private:
  void OnEnable() override { elapsed = 0; }
  void OnUpdate() override;

  Ref<RectTransform> shimmer;
  float elapsed = 0;
};

// Covers parts of the interface with placeholders while their content loads, and reuses them.
class LoadingPlaceholderManager : public Component {
 public:
  // Gives the id that ends this request.
  std::string SetLoading(const std::vector<Ref<RectTransform>>& rectangles);
  // An unknown id does nothing.
  void StopLoading(const std::string& id);

 private:
  Node& TakePlaceholder();

  // Those not in use are this node's children.
  std::map<std::string, std::vector<Ref<Node>>> poolMap;
  int requestCount = 0;
};

}  // namespace tilenook

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace tilenook {

// A recipe for a tree of nodes, such as a window or a chip. Its name may be a path.
struct Template {
  std::string name;
  Builder build;
};

namespace Templates {

// A name may be registered only once.
void Register(Template entry);
void Register(std::initializer_list<Template> entries);
bool Exists(std::string_view name);
std::vector<std::string> Names();

// Builds a copy, named after the template's last path segment plus "(Clone)". `adjust` runs on the
// finished copy before any hook does. An unknown name throws.
Node& Instantiate(std::string_view name, Node* parent = nullptr, const Builder& adjust = {});

// The one copy that answers questions about a template. It is outside the scene and gets no hooks.
Node& Specimen(std::string_view name);

}  // namespace Templates
}  // namespace tilenook

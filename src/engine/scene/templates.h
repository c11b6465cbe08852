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
  // How many copies the busiest frame may ask for at once, which a scene that keeps spares has built ahead.
  // Only for a builder that makes the same copy whenever it runs.
  int spares = 0;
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

// A registered template, which lasts as long as the program: found once by a caller that makes copies of it
// by the dozen, so that each copy need not find it again by its name. An unknown name throws.
struct Entry;
const Entry& Find(std::string_view name);
Node& Instantiate(const Entry& entry, Node* parent = nullptr, const Builder& adjust = {});

// The one copy that answers questions about a template. It is outside the scene and gets no hooks.
Node& Specimen(std::string_view name);

// Builds every template's spares at once: copies that sleep out of sight until Instantiate hands one out as
// a new copy, under a parent that is not an interface node. Each is handed out once, and a Ref to it lives
// and dies with that copy. They go with the scene, so that the frame in which dozens of copies appear builds
// none of them.
void KeepSpares();
// Builds one spare in place of one handed out, if the scene keeps spares and neither this frame nor the last
// few have handed out more than a few: the frame loop calls it once a frame.
void ReplaceSpare();

}  // namespace Templates
}  // namespace tilenook

#include "ui/notices/window_shapes.h"

#include <pugixml.hpp>

#include "engine/storage/resources.h"
#include "ui/kit/parts.h"

namespace tilenook {

void WTEMPLATE::Build(Node& root) { Kit::AddWindowFrame(root, {}); }

std::optional<TEMPLATE> TEMPLATE::Load(const std::string& path) {
  pugi::xml_document document;
  const std::string text = Resources::FindText("XMLs/" + path).value_or("");
  if (!document.load_string(text.c_str()) || !document.child("TEMPLATE")) return std::nullopt;
  return TEMPLATE{{document.child("TEMPLATE").child("product").child_value("name")}};
}

}  // namespace tilenook

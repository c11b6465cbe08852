/*
 * Fills in the two templates: a window with a bare frame, and a record read from XML.
 */
#include "ui/notices/window_shapes.h"

#include <pugixml.hpp>

#include "engine/storage/resources.h"
#include "ui/kit/parts.h"

namespace tilenook {

void WTEMPLATE::Build(Node& root) { Kit::AddWindowFrame(root, {}); }

std::optional<TEMPLATE> TEMPLATE::Load(const std::string& path) {
  return Read(Resources::FindText("XMLs/" + path).value_or(""));
}

std::optional<TEMPLATE> TEMPLATE::Read(std::string_view xml) {
  pugi::xml_document document;
  // Only broken XML or another root gives none. A missing product or name gives a record with an
  // empty name.
  if (!document.load_buffer(xml.data(), xml.size()) || !document.child("TEMPLATE")) return std::nullopt;
  return TEMPLATE{{document.child("TEMPLATE").child("product").child_value("name")}};
}

}  // namespace tilenook

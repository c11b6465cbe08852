/*
 * Reads XML through light handles on pugixml nodes. Parse loads the text into a shared document,
 * Top gives the document node, and Child and Children step down from there. The typed readers
 * fetch their text through String, which refuses a missing attribute before any conversion. Refuse
 * turns a failed check into an exception that names the element and what was asked of it.
 */
#include "board/kit/xml.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <cmath>
#include <stdexcept>

#include "engine/core/strings.h"

namespace tilenook {
namespace {

// Does not return, so the readers may use a value right after the check that calls this.
[[noreturn]] void Refuse(const XmlElement& element, std::string_view fault, const std::string& name) {
  throw std::invalid_argument(fmt::format("<{}> {} \"{}\"", element.Name(), fault, name));
}

}  // namespace

std::string XmlElement::Name() const { return pugi::xml_node(node).name(); }
std::string XmlElement::Text() const { return pugi::xml_node(node).text().get(); }

XmlElement XmlElement::Child(const std::string& name) const {
  // Takes the first of several elements with this name; pugixml gives an empty node when there is
  // none.
  const pugi::xml_node child = pugi::xml_node(node).child(name.c_str());
  if (!child) Refuse(*this, "lacks the element", name);
  return XmlElement(child.internal_object());
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
  std::vector<XmlElement> children;
  for (const pugi::xml_node child : pugi::xml_node(node).children()) {
    // Text and comments are child nodes too, and are passed over.
    if (child.type() != pugi::node_element) continue;
    if (name.empty() || name == child.name()) children.emplace_back(child.internal_object());
  }
  return children;
}

bool XmlElement::Has(const std::string& attribute) const {
  // Here empty() asks whether the attribute is absent, so one with the value "" still counts as
  // present.
  return !pugi::xml_node(node).attribute(attribute.c_str()).empty();
}

std::string XmlElement::String(const std::string& attribute) const {
  if (!Has(attribute)) Refuse(*this, "lacks the attribute", attribute);
  return pugi::xml_node(node).attribute(attribute.c_str()).value();
}

int XmlElement::Int(const std::string& attribute) const {
  const auto number = ParseInt(String(attribute));
  if (!number) Refuse(*this, "needs a whole number in", attribute);
  return *number;
}

float XmlElement::Float(const std::string& attribute) const {
  const auto number = ParseFloat(String(attribute));
  // An infinity or NaN is refused too, so callers get a finite number.
  if (!number || !std::isfinite(*number)) Refuse(*this, "needs a number in", attribute);
  return *number;
}

bool XmlElement::Bool(const std::string& attribute) const {
  // " True " passes, while "1" is refused.
  const std::string text = ToLower(Trim(String(attribute)));
  if (text != "true" && text != "false") Refuse(*this, "needs true or false in", attribute);
  return text == "true";
}

// Held by shared pointer, so that the document stays in place, and the raw node pointers in its
// elements stay valid, when an XmlDocument is copied.
XmlDocument::XmlDocument() : document(std::make_shared<pugi::xml_document>()) {}

XmlDocument XmlDocument::Parse(std::string_view text) {
  XmlDocument parsed;
  const pugi::xml_parse_result result = parsed.document->load_buffer(text.data(), text.size());
  if (!result) throw std::invalid_argument(fmt::format("Malformed XML: {}", result.description()));
  return parsed;
}

XmlElement XmlDocument::Top() const { return XmlElement(document->internal_object()); }

}  // namespace tilenook

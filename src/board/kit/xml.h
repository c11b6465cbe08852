#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace tilenook {

// An element of an XmlDocument, valid while the document lives. Reading something that is missing or
// malformed throws std::invalid_argument.
class XmlElement {
 public:
  explicit XmlElement(pugi::xml_node_struct* node) : node(node) {}

  std::string Name() const;
  std::string Text() const;
  XmlElement Child(const std::string& name) const;
  // All child elements, or those of one name.
  std::vector<XmlElement> Children(std::string_view name = {}) const;

  bool Has(const std::string& attribute) const;
  std::string String(const std::string& attribute) const;
  int Int(const std::string& attribute) const;
  float Float(const std::string& attribute) const;
  bool Bool(const std::string& attribute) const;  // "true" or "false" in any letter case

 private:
  pugi::xml_node_struct* node;
};

// XML that is read; XmlWriter writes it. Copies share one document.
class XmlDocument {
 public:
  XmlDocument();
  // Throws std::invalid_argument for text that is not XML.
  static XmlDocument Parse(std::string_view text);

  // The parent of the root element.
  XmlElement Top() const;

 private:
  std::shared_ptr<pugi::xml_document> document;
};

}  // namespace tilenook

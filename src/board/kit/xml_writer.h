#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tilenook {

// Writes XML text as it goes, unindented and without a declaration, for a record that is written once and
// whole, as a saved session: building a document first cost most of a save. So the order is fixed: an element
// takes its attributes before anything is added in it, then its children and its text in order, and it is
// finished once anything is added beside or above it. Breaking that order throws std::logic_error.
class XmlWriter {
 public:
  class Element {
   public:
    Element Append(std::string_view name) const;
    void Set(std::string_view attribute, std::string_view value) const;
    void Set(std::string_view attribute, int value) const;
    void SetBool(std::string_view attribute, bool value) const;  // "True" or "False"
    // At most once.
    void SetText(std::string_view text) const;

   private:
    friend class XmlWriter;
    Element(XmlWriter& writer, size_t depth, size_t serial) : writer(&writer), depth(depth), serial(serial) {}

    XmlWriter* writer;
    size_t depth;   // in `open`
    size_t serial;  // tells it from the elements that were open at its depth before it
  };

  XmlWriter();

  // The parent of the root element.
  Element Top();
  // Finishes every element.
  std::string ToString() &&;

 private:
  struct Open {
    size_t serial;
    size_t nameAt;  // in `text`, for the end tag
    size_t nameSize;
    bool takesAttributes;  // nothing is added in it yet
    bool hasText;
  };

  // The element that the handle names, at the end of `open`, or a std::logic_error.
  Open& Current(const Element& element, bool finishingInner);
  Element Start(std::string_view name);
  void AddContent(const Element& element);
  void End();

  std::string text;
  std::vector<Open> open;
  size_t serials = 0;
};

}  // namespace tilenook

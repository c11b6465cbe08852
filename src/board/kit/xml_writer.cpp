/*
 * Writes XML front to back into one string, with a stack of the elements that are still open. A
 * start tag stays unfinished while it can take attributes, and the first child or text completes
 * it. Adding content to an outer element ends the inner ones first. Each handle carries a depth
 * and a serial, by which Current tells whether its element is still open. ToString ends whatever
 * is left and moves the text out.
 */
#include "board/kit/xml_writer.h"

#include <array>
#include <charconv>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace tilenook {
namespace {

// What the reader's library writes in place of a character of text or of an attribute value, or nothing when
// the character stands for itself: the files were written by it once, and keep its bytes.
std::string_view EscapeOf(char c, bool inAttribute) {
  // Two digits keep each entry at five characters: code 9 gives "&#09;".
  static constexpr auto kControls = [] {
    std::array<std::array<char, 5>, 32> controls{};
    for (int code = 0; code < 32; ++code) {
      controls[code] = {'&', '#', static_cast<char>('0' + code / 10), static_cast<char>('0' + code % 10),
                        ';'};
    }
    return controls;
  }();
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return inAttribute ? "" : "&gt;";
    case '"': return inAttribute ? "&quot;" : "";
    case '\t':
    case '\n':
    case '\r':
      // A reader turns a raw tab or line break in an attribute value into a space, so there it is
      // escaped.
      if (!inAttribute) return "";
      break;
    default:
      // Without the cast, bytes of a UTF-8 character would be negative where char is signed, and
      // would index outside the table.
      if (static_cast<unsigned char>(c) >= 32) return "";
  }
  return {kControls[c].data(), kControls[c].size()};
}

void AppendEscaped(std::string_view text, bool inAttribute, std::string& out) {
  // Plain runs are copied whole. In "a&b" the escape at 1 first appends "a", then sets this to 2,
  // which leaves "b" for the last append.
  size_t copied = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const std::string_view escape = EscapeOf(text[i], inAttribute);
    if (escape.empty()) continue;
    out.append(text.data() + copied, i - copied).append(escape);
    copied = i + 1;
  }
  out.append(text.data() + copied, text.size() - copied);
}

// As the library names what has no name.
std::string_view NameOf(std::string_view name) { return name.empty() ? ":anonymous" : name; }

}  // namespace

XmlWriter::Element XmlWriter::Element::Append(std::string_view name) const {
  // Ends an open sibling and completes the parent's start tag before the child's begins.
  writer->AddContent(*this);
  return writer->Start(name);
}

void XmlWriter::Element::Set(std::string_view attribute, std::string_view value) const {
  // Passes false because an attribute cannot go back into a start tag that inner elements already
  // follow.
  if (!writer->Current(*this, false).takesAttributes) {
    throw std::logic_error("An XML element takes an attribute after its content");
  }
  std::string& text = writer->text;
  text.append(" ").append(NameOf(attribute)).append("=\"");
  AppendEscaped(value, true, text);
  text += '"';
}

void XmlWriter::Element::Set(std::string_view attribute, int value) const {
  char digits[16];
  Set(attribute, {digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void XmlWriter::Element::SetBool(std::string_view attribute, bool value) const {
  Set(attribute, value ? "True" : "False");
}

void XmlWriter::Element::SetText(std::string_view text) const {
  writer->AddContent(*this);
  // AddContent has left this element innermost, so the back of the stack is its entry.
  if (std::exchange(writer->open.back().hasText, true))
    throw std::logic_error("An XML element takes text twice");
  AppendEscaped(text, false, writer->text);
}

// The bottom entry stands for the document: it has no tag, takes no attributes and is not ended by
// ToString.
XmlWriter::XmlWriter() : open{{.serial = 0, .takesAttributes = false}} {}

XmlWriter::Element XmlWriter::Top() { return Element(*this, 0, 0); }

std::string XmlWriter::ToString() && {
  while (open.size() > 1) End();
  return std::move(text);
}

XmlWriter::Open& XmlWriter::Current(const Element& element, bool finishingInner) {
  // A later sibling reuses the depth of a finished element but has a new serial, so an old handle
  // is caught.
  if (element.depth >= open.size() || open[element.depth].serial != element.serial) {
    throw std::logic_error("An XML element is written to after it was finished");
  }
  if (!finishingInner && open.size() > element.depth + 1) {
    throw std::logic_error("An XML element takes an attribute after its content");
  }
  while (open.size() > element.depth + 1) End();
  return open.back();
}

XmlWriter::Element XmlWriter::Start(std::string_view name) {
  text += '<';
  // The name's place is kept as an offset, since the string may move as it grows. It is taken
  // after the '<' and before the name is appended.
  open.push_back(
      {.serial = ++serials, .nameAt = text.size(), .nameSize = NameOf(name).size(), .takesAttributes = true});
  text += NameOf(name);
  return Element(*this, open.size() - 1, serials);
}

void XmlWriter::AddContent(const Element& element) {
  // Current runs first and ends the inner elements. Later content finds the flag cleared and adds
  // no second '>'.
  if (std::exchange(Current(element, true).takesAttributes, false)) text += '>';
}

void XmlWriter::End() {
  const Open& last = open.back();
  // Still taking attributes means that no content came. Even an empty SetText clears the flag, and
  // so leads to a separate end tag.
  if (last.takesAttributes) {
    text += "/>";
  } else {
    text += "</";
    text.append(text, last.nameAt, last.nameSize);  // the name as the start tag has it
    text += '>';
  }
  open.pop_back();
}

}  // namespace tilenook

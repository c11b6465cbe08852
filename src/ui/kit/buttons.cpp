/*
 * Makes the buttons of the shared look and recolours them. Each maker builds the node and its
 * face, connects the tap, adds a label or a sign and then sets the tone, in that order, because
 * SetTone picks the sprite by whether there is a label. A tap runs the given action or goes by the
 * button's name to the nearest ButtonHandler. MakeButton does only the tap part, for nodes that
 * have their own look.
 */
#include "ui/kit/buttons.h"

#include <utility>

#include "services/localisation/translation.h"

namespace tilenook {
namespace {

struct ToneLook {
  std::string_view name;
  Color lip;
};

// Indexed by the value of Tone, so the order here must match that enum.
constexpr ToneLook kTones[] = {
    {"green", Color::Hex(0x2e8434)},  {"red", Color::Hex(0xb82840)},    {"blue", Color::Hex(0x2255b4)},
    {"yellow", Color::Hex(0xb86d0c)}, {"purple", Color::Hex(0x7032b0)}, {"grey", Color::Hex(0x7b7084)},
    {"cream", Color::Clear()},
};

// As shares of a button's height. The face sits above the middle, because the lip and shadow are below it.
constexpr float kFaceLift = 0.075f;
// On a button 140 high the letters are 140 * 0.38 = 53.2 high.
constexpr float kLabelSize = 0.38f;
constexpr float kSignSize = 0.6f;
constexpr float kPictureSize = 0.72f;

// The handler is looked up at each tap, not here, so a button can be built before its window has
// one. A button with neither action nor handler throws when it is tapped.
void Connect(Button& button, Action action) {
  if (action) return button.onClick.Subscribe(button, std::move(action));
  button.onClick.Subscribe(button, [&button] {
    auto* handler = button.GetNode().GetInParents<ButtonHandler>();
    if (!handler) throw std::logic_error("Nothing handles the button " + button.GetNode().Path());
    handler->OnButtonClick(button.Name());
  });
}

KitButton& AddFace(Node& parent, std::string name, const Place& place, Action action) {
  Node& node = Kit::AddGroup(parent, std::move(name), place);
  auto& button = node.Add<KitButton>();
  button.face = node.Add<Image>();
  Connect(button, std::move(action));
  return button;
}

KitButton& AddRound(Node& parent, std::string name, const Place& place, SpriteRef sign, float share,
                    Action action) {
  KitButton& button = AddFace(parent, std::move(name), place, std::move(action));
  button.sign =
      Kit::AddPicture(button.GetNode(), "Icon", {{0, place.size.y * 0.05f}, place.size * share}, "");
  // Set before the callers choose a tone, because SetTone looks at the sprite's name to decide on
  // the tint.
  button.sign->sprite = std::move(sign);
  return button;
}

}  // namespace

// With a label the sprite is "green_button", without one "green_round_btn_on". Call it again
// whenever the state behind the colour changes.
void KitButton::SetTone(Tone tone) {
  const ToneLook& look = kTones[static_cast<int>(tone)];
  face->sprite = Kit::WindowSprite(std::string(look.name) + (label ? "_button" : "_round_btn_on"));
  const Color ink = tone == Tone::Cream ? Palette::kInk : Color::White();
  // Builds a whole new style: the size is carried over, while alignment and wrapping go back to
  // the TextStyle defaults. The clear lip of Cream leaves its dark text without an outline.
  if (label) label->SetStyle({.size = label->fontSize, .color = ink, .outline = look.lip});
  // Glyphs are tinted like text; a full picture keeps its own colours.
  if (sign && sign->sprite && sign->sprite->name.starts_with("glyph_")) sign->color = ink;
}

namespace Kit {

KitButton& AddButton(Node& parent, std::string name, const Place& place, Tone tone, const Phrase& phrase,
                     Action action) {
  KitButton& button = AddFace(parent, std::move(name), place, std::move(action));
  const float height = place.size.y;
  // Keeps the corners in proportion: a button 70 high draws its borders at 70 / 140 = 0.5.
  button.face->borderScale = height / kButtonSize.y;
  button.label = AddLabel(button.GetNode(), "Text", {}, {.size = height * kLabelSize}, phrase);
  const Vec2 lift{0, height * kFaceLift};
  const Vec2 margin = Vec2{0.24f, 0.16f} * height;
  // Adding the lift to both corners moves the text up without resizing it. At height 140 the lift
  // is 10.5 and the margin 33.6 by 22.4, so the offsets are 33.6, 32.9 and -33.6, -11.9.
  button.label->GetRect().Stretch().SetOffsets(margin + lift, lift - margin);
  button.SetTone(tone);
  return button;
}

KitButton& AddSignedButton(Node& parent, std::string name, const Place& place, Tone tone,
                           std::string_view glyph, const Phrase& phrase) {
  KitButton& button = AddButton(parent, std::move(name), place, tone, phrase);
  const float scale = place.size.y / kButtonSize.y;
  // The sign leads the label, at the end where reading starts.
  const Place sign = InReadingDirection({Vec2{70, 10} * scale, Vec2{72 * scale}, Anchor::kLeft});
  // At full size the sign reaches from 34 to 106, so the words start 6 units after it.
  float leftMargin = 112;
  float rightMargin = 34;
  if (Utilities::ReadsRightToLeft()) std::swap(leftMargin, rightMargin);
  // Replaces the even margins that AddButton has set. The margins were swapped along with the
  // mirrored sign, so the words stay clear of it in both directions.
  button.label->GetRect().SetOffsets(Vec2{leftMargin, 32} * scale, Vec2{-rightMargin, -12} * scale);
  AddPicture(button.GetNode(), "Sign", sign, "").sprite = WindowSprite("glyph_" + std::string(glyph));
  return button;
}

KitButton& AddRoundButton(Node& parent, std::string name, const Place& place, Tone tone,
                          std::string_view glyph, Action action) {
  const SpriteRef sign = WindowSprite("glyph_" + std::string(glyph));
  KitButton& button = AddRound(parent, std::move(name), place, sign, kSignSize, std::move(action));
  button.SetTone(tone);
  return button;
}

KitButton& AddPictureButton(Node& parent, std::string name, const Place& place, SpriteRef picture,
                            Action action) {
  KitButton& button =
      AddRound(parent, std::move(name), place, std::move(picture), kPictureSize, std::move(action));
  button.SetTone(Tone::Cream);
  return button;
}

Button& MakeButton(Node& node, Action action) {
  // Uses the graphic that the node already shows, or else adds a tap area. Taps are switched on
  // here because pictures and labels come with them off.
  auto* graphic = node.Get<Graphic>();
  (graphic ? *graphic : node.Add<TapArea>()).tapTarget = true;
  auto& button = node.Add<Button>();
  Connect(button, std::move(action));
  return button;
}

Node& AddSwitchRow(Node& frame, std::string name, float y, std::string_view glyph, const Phrase& phrase) {
  Node& row = AddSurface(frame, std::move(name), {{0, y}, {860, 136}}, Surface::Card);
  // Without an action, the row's name is what reaches the ButtonHandler.
  MakeButton(row);
  Image& sign = AddPicture(row, "Sign", InReadingDirection({{85, 4}, {84, 84}, Anchor::kLeft}), "");
  sign.sprite = WindowSprite("glyph_" + std::string(glyph));
  sign.color = Palette::kCoral;
  AddLabel(row, "Text", {{0, 4}, {550, 80}}, Style::kHeading.Sized(50).Left(), phrase);
  Node& box =
      AddSurface(row, "Box", InReadingDirection({{-85, 4}, {88, 88}, Anchor::kRight}), Surface::Inset);
  // The caller gets the mark itself, to show or hide it with the setting.
  return AddIcon(box, "Check", {{6, 6}, {92, 92}}, "tick").GetNode();
}

}  // namespace Kit
}  // namespace tilenook

#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "progression/dialogue/dialogue_data.h"

namespace tilenook {

class Spotlight;

// The way an arrow points. AUTO chooses by where its target is on the screen.
enum class DialogueArrow { AUTO, LEFT, RIGHT, UP, DOWN };

// What a tutorial line singles out: its arrows, its highlight frames and the objects that stay tappable.
// The marks follow their targets, which may still be sliding in, and vanish with them.
class TutorialPointers : public Component {
 public:
  // The arrows go under this component's node, the frames under the given one, which is shaded around them.
  explicit TutorialPointers(Node& highlightContainer);

  // Replaces the marks of the line before. Gives the first force-click path that matches nothing, if any.
  std::string Point(const DialogueDataRow& line);
  void Clear();
  void HideArrows();
  bool IsArrowShowing() const;

  void FollowTargets();
  // The world rectangles that the player must be able to see.
  std::vector<Rect> Spots() const;

 private:
  struct Mark {
    Ref<Node> node;
    Ref<Node> target;
  };

  void AddArrows(const DialogueDataRow& line);
  void AddHighlights(const DialogueDataRow& line);
  std::string OpenTargets(const DialogueDataRow& line);
  void PlaceArrow(const Mark& arrow) const;
  void PlaceFrame(const Mark& frame);
  static void Remove(std::vector<Mark>& marks);

  Ref<Node> highlightContainer;
  Ref<Spotlight> spotlight;
  std::vector<Mark> arrows;
  std::vector<Mark> frames;
  std::vector<Ref<Node>> tappable;
  DialogueArrow direction = DialogueArrow::AUTO;
};

}  // namespace tilenook

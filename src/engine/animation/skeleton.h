#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/clip_player.h"

namespace tilenook {

// A jointed figure, such as a chest or a character. Its bones are the nodes under its own, each with
// its pivot at the joint; its clips move them, and a skin gives them their pictures.
class Skeleton : public ClipPlayer {
 public:
  struct Attachment {
    std::string bone;    // a child path
    std::string sprite;  // a resource path
  };

  using ClipPlayer::ClipPlayer;

  Skeleton& AddSkin(const std::string& name, std::vector<Attachment> attachments);
  void SetSkin(const std::string& name);  // an unknown name throws

 private:
  std::map<std::string, std::vector<Attachment>> skins;
};

// Puts the sprite at a resource path into the node's sprite renderer or image.
void ShowPicture(Node& node, const std::string& sprite);

}  // namespace tilenook

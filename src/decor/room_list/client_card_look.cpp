// How a room's card is put together, and how it moves.
#include "decor/room_list/client_scroll_view_cell.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/mask.h"
#include "ui/kit/parts.h"
#include "ui/kit/sparkles.h"

namespace tilenook {
namespace {

// The title bar takes its width from here too.
const Place kPicture{{0, 135}, {756, 425}};

// Maps a card's place in the scroll view to its scale: full size at 0.5, 0.84 at 0.25 and 0.75,
// and 0.74 at both ends. The clip is built once and shared by all cards.
const Clip& ScrollLook() {
  static const Clip clip = Clip("ClientSVAnim")
                               .Scale("", {{0, 0.74f},
                                           {0.25f, 0.84f, Ease::Linear},
                                           {0.5f, 1},
                                           {0.75f, 0.84f},
                                           {1, 0.74f, Ease::Linear}});
  return clip;
}

// The padlock rattles and bursts, and the picture comes to light.
Clip UnlockClip() {
  // The moment that ties the tracks together: the rattle ends, the sound and sparkles start, and
  // the cover begins to fade. At 1.2 seconds the cover is invisible and is switched off.
  constexpr float kBurst = 0.7f;
  return Clip("UnlockNewClientAnim")
      .Active("Cover", {{0, true}, {1.2f, false}})
      .Alpha("Cover", {{kBurst, 1}, {1.2f, 0}})
      .Rotation("Cover/Lock", {{0.15f, 0}, {0.25f, 14}, {0.37f, -14}, {0.49f, 14}, {0.6f, -10}, {kBurst, 0}})
      .Scale("Cover/Lock", {{0.15f, 1}, {kBurst, 1.2f}, {1.2f, 2.2f, Ease::OutQuad}})
      .Call(kBurst, [](Node& picture) {
        Audio::PlaySound("Sounds/SFX/unlock");
        picture.Child("Sparkles").Require<ParticleSystem>().Play();
      });
}

// The mask image gives only the shape and isn't drawn itself; whatever is added to the view is
// clipped to it.
Node& AddRoundedView(Node& parent, std::string name) {
  Node& view = Kit::AddLayer(parent, std::move(name));
  view.Add<Image>(Kit::WindowSprite("picture_mask")).maskOnly = true;
  view.Add<Mask>();
  return view;
}

}  // namespace

void ClientScrollViewCell::Build(Node& card) {
  auto& cell = card.Add<ClientScrollViewCell>();
  card.Add<Button>().squashes = false;
  Node& body = Kit::AddLayer(card, "Body");
  body.Add<Image>(Kit::WindowSprite("window_frame"));
  cell.body = body;
  // Has to come before BuildCover, which looks up the "Picture" node made here.
  cell.BuildPicture(body);
  cell.BuildCover(body);
  cell.roomName = Kit::AddRibbon(body, "Room Name", {{0, -32}, {700, 136}, Anchor::kTop});
  cell.desc = Kit::AddLabel(body, "Description", {{0, -160}, {730, 130}}, Style::kBody.Sized(34));
  cell.progressBar = Kit::AddProgressBar(body, "Progress Bar", {{-155, -292}, {420, 60}});
  // Sits in nearly the same spot as the enter button, so showing both would make them overlap.
  cell.lockedIcon = Kit::AddIcon(body, "Lock", {{225, -292}, {130, 130}}, "lock").GetNode();
  cell.enterButton = Kit::AddButton(card, "enter", {{225, -298}, {300, 122}}, Tone::Green, {}, [&cell] {
    // Read at the tap and not when the card is built, so one button serves both for downloading
    // and for entering.
    if (cell.needsDownload) return cell.OnDownloadClick();
    cell.OnEnterRoomClick();
  });
}

void ClientScrollViewCell::BuildPicture(Node& cardBody) {
  Node& picture = Kit::AddGroup(cardBody, "Picture", kPicture);
  Node& view = AddRoundedView(picture, "View");
  roomBG = Kit::AddLayer(view, "Room").Add<Image>();
  clientImage = Kit::AddPicture(view, "Client", {{150, 165}, {290, 350}, Anchor::kBottomLeft}, "");
  titleBG = Kit::AddPicture(view, "Title Bar", {{0, -90}, {kPicture.size.x, 90}, Anchor::kTop}, "");
  titleBGExt = Kit::AddPicture(titleBG->GetNode(), "Extension", {{-60, 0}, {90, 90}, Anchor::kRight}, "");
  // Added to the picture and not to the view, so the mask doesn't cut it, and after the view, so
  // it is drawn over the edge.
  Kit::AddLayer(picture, "Rim").Add<Image>(Kit::WindowSprite("picture_rim"));
  Node& tag =
      Kit::AddSurface(picture, "Client Name", {{150, 24}, {260, 66}, Anchor::kBottomLeft}, Surface::Pill);
  clientNameText = Kit::AddLabel(tag, "Text", {.size = {220, 60}}, Style::kOnDark.Sized(36));
}

void ClientScrollViewCell::BuildCover(Node& cardBody) {
  Node& picture = cardBody.Child("Picture");
  Node& cover = Kit::AddLayer(picture, "Cover");
  // Lets the unlock clip fade the shade and the padlock together with a single alpha.
  cover.Add<CanvasGroup>();
  cover.Add<Image>(Kit::WindowSprite("picture_mask")).color = Palette::kNight.WithAlpha(0.7f);
  Kit::AddIcon(cover, "Lock", {.size = {230, 230}}, "lock");
  // Hidden until needed; the unlock clip switches it on at its first key.
  cover.SetActive(false);
  // A child of the picture and not of the cover, so the sparkles go on after the clip has switched
  // the cover off.
  Kit::AddSparkleBurst(picture, 30, 4);
  // The clip finds its nodes by paths from the picture, such as "Cover/Lock", so renaming a node
  // here means changing UnlockClip as well.
  unlockAnimation = picture.Add<ClipPlayer>().Add(UnlockClip());
}

// Nothing plays over time here: the scale follows the position directly, so the caller has to pass
// it on whenever the list moves.
void ClientScrollViewCell::UpdatePosition(float position) const { ScrollLook().Sample(GetNode(), position); }

}  // namespace tilenook

/*
 * Puts a dialogue line on the screen through one of three views: a conversation between cinematic
 * bands, a chat, or a tutorial with arrows and highlights. Build makes the layers once; Show then
 * clears the last tutorial's marks, picks the view, and sets the taps and the drawing order. While
 * a tutorial line is up, OnLateUpdate keeps its marks on their targets and gives a missing tap
 * target a few seconds before it calls onDeadEnd. Close runs the closing tweens side by side,
 * resets the views and only then calls back.
 */
#include "progression/dialogue/dialogue_overlay.h"

#include "engine/core/frame_time.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "frame/core.h"
#include "progression/dialogue/chat_view.h"
#include "progression/dialogue/conversation_view.h"
#include "progression/dialogue/dialogue_line.h"
#include "progression/dialogue/dialogue_look.h"
#include "progression/dialogue/skip_prompt.h"
#include "progression/dialogue/tutorial_pointers.h"
#include "progression/dialogue/tutorial_view.h"
#include "ui/kit/buttons.h"

namespace tilenook {
namespace {

using DialogueLook::Own;

constexpr float kBandHeight = 96;
constexpr double kMissingTargetSeconds = 3;
// The board is drawn over the overlay canvas, at the bottom of this layer.
constexpr std::string_view kOverBoardLayer = "Top Layer Canvas";
constexpr int kOverBoardOrder = 100;

template <typename View>
View& AddView(Node& parent, std::string name) {
  auto& view = Kit::AddLayer(parent, std::move(name)).Add<View>();
  view.Build();
  return view;
}

}  // namespace

void DialogueOverlay::Build(Hooks newHooks) {
  hooks = std::move(newHooks);
  Node& root = GetNode().GetRect().Stretch().GetNode();
  highlightContainer = Kit::AddLayer(root, "Highlight Container");
  cinematicContainer = Kit::AddLayer(root, "Cinematic Container");
  BuildBands();

  // The input block knows this canvas and the skip overlay by their names, and spares them.
  Node& background = Kit::AddLayer(root, "Dialogue Click BG");
  background.Add<Canvas>();
  Kit::MakeButton(background, hooks.onBackgroundTap).squashes = false;
  dialogueClickBG = background.Require<TapArea>();

  conversation = AddView<ConversationView>(root, "Conversation");
  chat = AddView<ChatView>(root, "Chat");
  tutorial = AddView<TutorialView>(root, "Tutorial");
  // The highlight container must exist by now: the pointers keep it and add their shade to it.
  pointers = Kit::AddLayer(root, "Arrows").Add<TutorialPointers>(*highlightContainer);
  skip = AddView<SkipPrompt>(root, "Dialogue Skip Overlay");

  // The list runs from back to front: highlights get order 100, the tutorial 101, the arrows 102
  // and the skip prompt 103.
  for (Node* node : {&*highlightContainer, &tutorial->GetNode(), &pointers->GetNode(), &skip->GetNode()}) {
    const int order = kOverBoardOrder + static_cast<int>(tutorialCanvases.size());
    tutorialCanvases.emplace_back(node->Add<Canvas>(kOverBoardLayer, order));
  }
}

void DialogueOverlay::BuildBands() {
  for (const Vec2& edge : {Anchor::kTop, Anchor::kBottom}) {
    Image& band =
        DialogueLook::AddPlate(*cinematicContainer, "Band", {}, edge.y > 0 ? "band_top" : "band_bottom");
    // Anchored across the whole edge and 8 wider than the parent. The pivot lies on the edge, so
    // that scaling the height from 0 to 1 makes the band grow inwards from there.
    band.GetRect().SetAnchors({0, edge.y}, {1, edge.y}).SetPivot(edge).SetSizeDelta({8, kBandHeight});
    band.GetRect().SetAnchoredPosition({});
    band.GetNode().SetLocalScale({1, 0});
  }
}

void DialogueOverlay::OnCreate() {
  Core::globalTweens.emplace_back(DialogueLook::kTweenId);
  highlightContainer->SetParent(GetNode().Parent());
  cinematicContainer->SetParent(GetNode().Parent());
  PlaceAmongWindows(false);
}

// The containers lie beside the overlay and not under it, so they do not vanish along with its
// node.
void DialogueOverlay::OnDisable() {
  if (highlightContainer) highlightContainer->SetActive(false);
  if (cinematicContainer) cinematicContainer->SetActive(false);
}

void DialogueOverlay::Open(bool skippable) {
  // Forgets the last event's speaker, so that the first line is compared with nobody.
  currentCharacterId = DialogueLine::kNobody;
  skip->ShowButton(skippable);
  skip->SlideButtonIn();
}

void DialogueOverlay::Show(const DialogueRowRef& line, bool takesTaps) {
  const bool isChat = DialogueLine::IsChat(*line);
  const bool isTalk = DialogueLine::IsConversation(*line) && !isChat;
  // False, so that a conversation or chat that goes on with this line is not hidden in between.
  Hide(false);
  cinematicContainer->SetActive(isTalk);
  if (!isTalk) conversation->Hide();
  if (!isChat) chat->Hide();

  if (isTalk) {
    OpenBands();
    conversation->Show(*line, currentCharacterId);
  } else if (isChat) {
    chat->Show(*line);
  } else {
    ShowTutorial(line);
  }
  // After the view is up, for two reasons: the next button is let through the input block only if
  // it is active in the hierarchy, and pointing at targets clears the list of objects let through.
  SetTakesTaps(takesTaps);
  PlaceAmongWindows(line->aboveWindow);
  // Last, because the conversation view has just been given the previous speaker.
  currentCharacterId = DialogueLine::SpeakerId(*line);
}

void DialogueOverlay::OpenBands() {
  // Only the first talk line of an event opens the bands; Close resets the flag.
  if (std::exchange(bandsAreOpen, true)) return;
  for (Node* band : cinematicContainer->Children()) Own(TweenScaleY(*band, 1, DialogueLook::kOpenSeconds));
}

void DialogueOverlay::ShowTutorial(const DialogueRowRef& line) {
  tutorial->Show(*line);
  ShowHighlights(!line->highlight.empty());
  // Point gives the path of a tap target that was not found, or an empty string. The line is kept
  // so that OnLateUpdate can try again.
  if (!pointers->Point(*line).empty()) {
    lineMissingTarget = line;
    giveUpAt = Time::UnscaledNow() + kMissingTargetSeconds;
  }
  tutorial->KeepClearOf(pointers->Spots());
}

// Targets can move while their line shows, so the marks and the text's place are worked out anew
// each frame.
void DialogueOverlay::OnLateUpdate() {
  if (lineMissingTarget) LookForMissingTarget();
  if (!tutorial->GetNode().IsActive()) return;
  pointers->FollowTargets();
  tutorial->KeepClearOf(pointers->Spots());
}

// It may only be late. If it never comes, the dialogue must not keep the input blocked for good.
void DialogueOverlay::LookForMissingTarget() {
  // Each try builds all the marks again, so a target that has turned up gets its arrow and
  // highlight as well.
  const std::string missing = pointers->Point(*lineMissingTarget);
  if (missing.empty()) {
    lineMissingTarget = nullptr;
  } else if (Time::UnscaledNow() >= giveUpAt) {
    lineMissingTarget = nullptr;
    Log::Error("Dialogue ended: nothing to tap at " + missing);
    hooks.onDeadEnd();
  }
}

void DialogueOverlay::SetTakesTaps(bool takesTaps) {
  dialogueClickBG->tapTarget = takesTaps;
  Node& next = tutorial->NextButton();
  next.SetActive(takesTaps);
  // Input is blocked while a line shows, so the button has to be named as an exception.
  if (next.IsActiveInHierarchy()) Core::Instance().SetUnblockableObject(next);
}

void DialogueOverlay::PlaceAmongWindows(bool above) {
  if (above) {
    highlightContainer->SetAsLastSibling();
    GetNode().SetAsLastSibling();
  } else {
    // Each call moves its node to the very back, so the calls run in reverse: the result is
    // highlights, bands, overlay, and then the windows over them.
    GetNode().SetAsFirstSibling();
    cinematicContainer->SetAsFirstSibling();
    highlightContainer->SetAsFirstSibling();
  }
  // Only the level has a board to be drawn over. In other scenes the canvases keep their place
  // among the siblings.
  const bool inLevel = Scene::CurrentIndex() == static_cast<int>(SceneID::Match3Scene);
  for (const Ref<Canvas>& canvas : tutorialCanvases) canvas->overrideSorting = inLevel;
}

void DialogueOverlay::Hide(bool hideCinematic) {
  if (hideCinematic) {
    cinematicContainer->SetActive(false);
    conversation->Hide();
    chat->Hide();
  }
  tutorial->Hide();
  ShowHighlights(false);
  pointers->Clear();
  // A line that has been hidden must not run out of time and end the dialogue.
  lineMissingTarget = nullptr;
}

void DialogueOverlay::Close(Action onClosed) {
  if (skip->IsOpen()) skip->Close();
  skip->SlideButtonOut();
  chat->SlideAway();
  conversation->SlideAway();
  bandsAreOpen = false;
  for (Node* band : cinematicContainer->Children()) {
    // The opening tween may still be running and would pull the other way.
    KillTweens(*band);
    Own(TweenScaleY(*band, 0, DialogueLook::kCloseSeconds));
  }
  Own(DelayedCall(*this, DialogueLook::kCloseSeconds, [this, onClosed] {
    cinematicContainer->SetActive(false);
    conversation->Reset();
    chat->Reset();
    // Last, because the callback may show another event at once, and a reset after that would wipe
    // its first line.
    onClosed();
  }));
}

}  // namespace tilenook

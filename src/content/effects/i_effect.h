#pragma once

#include "board/field/item_color.h"
#include "board/kit/i_live_content.h"

namespace tilenook {

class ContentAnimator;
class ContentSound;

// A short-lived sight on the board. Emit it, place it, then play it; one that nobody plays starts by itself.
class IEffect : public ILiveContent {
 public:
  void Initialize() override;
  // Only the first call counts.
  void Play();
  void Repaint(ItemColor color);
  virtual bool IsComplete() const = 0;

  bool killAfterLifetime = true;
  bool shouldWaitForAwakeAnim = false;
  Ref<ContentSound> sound;  // either may be missing
  Ref<ContentAnimator> animator;

 protected:
  virtual void Launch() = 0;
  // Over once IsComplete() is; asked at once and then once a frame.
  virtual Wait UntilComplete() const;
  void OnStart() override { Play(); }

 private:
  Routine KillTimer();

  bool isStarted = false;
};

}  // namespace tilenook

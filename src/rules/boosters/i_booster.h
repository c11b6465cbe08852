#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/kit/i_live_content.h"
#include "engine/render/sprite.h"
#include "progression/amulet_id.h"

namespace tilenook {

class Slot;

// A tool that the player spends during a level. Each use runs on a live copy of its template.
class IBooster : public ILiveContent {
 public:
  virtual Routine Logic() = 0;

  // "Hammer", "Saw".
  const std::string& ItemName() const;
  std::string Title() const;
  std::string Description() const;
  std::string FirstMessage() const;
  // What the board's key table must hold for it.
  virtual std::vector<std::string> RequriedLocalizationKeys() const;

  AmuletID itemID = AmuletID::Hammer;
  SpriteRef icon;
  bool localized = true;  // false: `title` and `description` stand in for the key table's
  std::string title;
  std::string description;

 protected:
  std::string LocalizedKey(std::string_view topic) const;
};

// Acts without a target, and is always spent.
class ISingleUseBooster : public IBooster {};

// Waits for a tap on a cell. Until then it can be cancelled, and is not spent.
class IMultipleUseBooster : public IBooster {
 public:
  Routine Logic() final;

  void Cancel() { canceled = true; }
  bool IsCanceled() const { return canceled; }

 protected:
  // The stem of its analytics events.
  explicit IMultipleUseBooster(std::string eventName) : eventName(std::move(eventName)) {}

  virtual void OnAiming(bool /*isAiming*/) {}
  virtual Routine Act() = 0;

  Ref<Slot> slot;                  // the tapped cell
  std::vector<Ref<Slot>> targets;  // the cells that were in play when it was picked up

 private:
  Routine WaitForTarget();
  void OnClick(Slot& tapped);

  std::string eventName;
  bool canceled = false;
};

}  // namespace tilenook

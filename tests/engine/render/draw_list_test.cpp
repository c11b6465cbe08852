#include "engine/render/draw_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace tilenook {
namespace {

// Many drawables over a few places, as a screen full of effects has them, in a scrambled order of the walk.
class DrawListTest : public testing::Test {
 protected:
  DrawListTest() {
    for (int i = 0; i < 300; ++i) sprites.push_back(&Scene::Top().AddChild("Sprite").Add<SpriteRenderer>());
  }

  void Scramble(const std::vector<std::string>& layers) {
    for (size_t i = 0; i < sprites.size(); ++i)
      sprites[i]->SetSorting(layers[i * 7 % layers.size()], static_cast<int>(i * 5 % 4) - 1);
  }

  // By layer, then by order, then by place in the hierarchy.
  void ExpectSorted() const {
    std::vector<Drawable*> expected(sprites.begin(), sprites.end());
    std::ranges::stable_sort(expected, {}, [](const Drawable* drawable) {
      return std::pair(drawable->sortingLayer.Rank(), drawable->sortingOrder);
    });
    std::vector<Drawable*> drawn;
    for (const DrawItem& item : CollectDrawItems()) drawn.push_back(item.drawable);
    EXPECT_EQ(drawn, expected);
  }

  std::vector<SpriteRenderer*> sprites;
};

TEST_F(DrawListTest, ManyDrawablesSortByPlaceAndKeepTheirHierarchyOrderWithinOne) {
  SortingLayers::Set({"Back", "Default", "Front"});
  Scramble(SortingLayers::All());
  ExpectSorted();
  // Places that no drawable had before, between and beyond the others.
  for (size_t i = 0; i < sprites.size(); i += 3) sprites[i]->sortingOrder = static_cast<int>(i % 11) - 5;
  ExpectSorted();
  sprites.back()->SetSorting("Back", std::numeric_limits<int>::min());
  sprites.front()->SetSorting("Front", std::numeric_limits<int>::max());
  ExpectSorted();
}

TEST_F(DrawListTest, ThousandsOfSortingLayersSortAsAFew) {
  std::vector<std::string> layers{"Default"};
  for (int i = 0; i < 5000; ++i) layers.push_back(fmt::format("Layer {}", i));
  SortingLayers::Set(layers);
  Scramble({"Default", "Layer 3", "Layer 4998"});
  ExpectSorted();
  // Many places, some of them thousands of layers apart.
  std::vector<std::string> spread;
  for (size_t i = 1; i < layers.size(); i += 170) spread.push_back(layers[i]);
  Scramble(spread);
  ExpectSorted();
}

}  // namespace
}  // namespace tilenook

#include "engine/render/draw_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/render/sorting.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas_group.h"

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

std::vector<Drawable*> Collected() {
  std::vector<Drawable*> drawn;
  for (const DrawItem& item : CollectDrawItems()) drawn.push_back(item.drawable);
  return drawn;
}

// Walks keep the room of their groups; each walk must show only its own frame's groups and what they hold.
TEST(DrawListGroupsTest, EachWalkShowsOnlyTheGroupsAndDrawablesOfItsFrame) {
  Node& front = Scene::Top().AddChild("Front");
  front.Add<SortingGroup>().sortingOrder = 1;
  auto& a1 = front.AddChild("A1").Add<SpriteRenderer>();
  auto& a2 = front.AddChild("A2").Add<SpriteRenderer>();
  Node& back = Scene::Top().AddChild("Back");
  back.Add<SortingGroup>();
  auto& b1 = back.AddChild("B1").Add<SpriteRenderer>();
  Node& inner = back.AddChild("Inner");
  inner.Add<SortingGroup>();
  auto& c1 = inner.AddChild("C1").Add<SpriteRenderer>();
  EXPECT_EQ(Collected(), (std::vector<Drawable*>{&b1, &c1, &a1, &a2}));

  front.SetActive(false);
  b1.GetNode().SetActive(false);
  EXPECT_EQ(Collected(), (std::vector<Drawable*>{&c1}));

  // A group that was second takes the first one's room, and the one that comes back the second.
  back.SetActive(false);
  front.SetActive(true);
  a1.GetNode().SetActive(false);
  EXPECT_EQ(Collected(), (std::vector<Drawable*>{&a2}));
  back.SetActive(true);
  EXPECT_EQ(Collected(), (std::vector<Drawable*>{&c1, &a2}));
}

// An opaque group is passed over, as it would change nothing; one that fades, and one that fades no more,
// give their drawables the alpha that they inherit.
TEST(DrawListGroupsTest, ACanvasGroupFadesWhatIsUnderItAtEveryAlpha) {
  Node& outer = Scene::Top().AddChild("Outer");
  auto& outerGroup = outer.Add<CanvasGroup>();
  outerGroup.alpha = 0.5f;
  Node& label = outer.AddChild("Label");
  auto& group = label.Add<CanvasGroup>();
  const Drawable& digit = label.AddChild("Digit").Add<SpriteRenderer>();
  const auto alphaShown = [&] {
    const DrawList list = CollectDrawItems();
    const auto item = std::ranges::find(list, &digit, &DrawItem::drawable);
    return item == list.end() ? -1 : item->state.alpha;
  };
  for (const float alpha : {1.0f, 0.25f, 1.0f, 2.0f, 0.0f}) {
    group.alpha = alpha;
    EXPECT_EQ(alphaShown(), 0.5f * std::clamp(alpha, 0.0f, 1.0f)) << alpha;
  }
  outerGroup.alpha = 1;
  group.alpha = 1;
  EXPECT_EQ(alphaShown(), 1);
}

}  // namespace
}  // namespace tilenook

#include "engine/text/text.h"

#include <set>

#include "engine/core/lists.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "engine/storage/packages.h"
#include "engine/text/arabic.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/shaped_text.h"
#include "engine/text/utf8.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "support/frames.h"
#include "support/on_canvas.h"
#include "support/pixels.h"

namespace tilenook {
namespace {

using testing::ElementsAre;

class TextTest : public OnCanvas {
 protected:
  std::vector<std::string> Lines(std::string content, float width) {
    text.SetText(std::move(content));
    text.GetRect().SetSize({width, 400});
    const std::u32string plain = FromUtf8(text.PlainText());
    std::vector<std::string> lines;
    for (int i = 0; i < text.LineCount(); ++i) {
      lines.push_back(ToUtf8(plain.substr(text.LineRange(i).first, text.LineRange(i).count)));
    }
    return lines;
  }

  // The box, in interface units, around the pixels of exactly this colour; a point when there are none.
  static Rect Where(Pixel color) {
    const Bitmap shot = Renderer::Capture();
    std::optional<Rect> box;
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        if (shot.At(x, y) != color) continue;
        const Vec2 point = Camera::Main().ScreenToWorld(Vec2(x, shot.height - 1 - y) + 0.5f) * kPixelsPerUnit;
        box = box.value_or(Rect{point, point}).Union({point, point});
      }
    }
    return box.value_or(Rect{});
  }

  // So that the glyph atlas starts afresh in the next frame.
  void FillAtlas() {
    std::u32string kana;
    for (char32_t code = U'ぁ'; code <= U'ヶ'; ++code) kana += code;
    auto& flood = Box(root, {10, 10}).Add<Text>(ToUtf8(kana), 500);
    Renderer::Capture();
    flood.GetNode().Destroy();
    RunFrames();
  }

  Text& text = Box(root, {800, 400}).Add<Text>("", 100);
};

TEST_F(TextTest, WrapsAtSpacesHyphensAndBetweenJapaneseCharacters) {
  EXPECT_THAT(Lines("", 400), ElementsAre());
  EXPECT_THAT(Lines("a warm   little nook", 420), ElementsAre("a warm", "little", "nook"));
  EXPECT_THAT(Lines("power-ups\n\ngo", 420), ElementsAre("power-", "ups", "", "go"));
  EXPECT_THAT(Lines("<color=red>red</color> sofa", 500), ElementsAre("red sofa"));
  EXPECT_THAT(Lines("a WWWWW", 320), ElementsAre("a", "WWW", "WW"));
  EXPECT_THAT(Lines("部屋を飾る。「星」", 310), ElementsAre("部屋を", "飾る。", "「星」"));
  EXPECT_THAT(Lines("部屋だ。星", 310), ElementsAre("部屋", "だ。星"));
  EXPECT_THAT(Lines("ab", -5), ElementsAre("a", "b"));
  text.wrap = false;
  EXPECT_THAT(Lines("a warm nook", 100), ElementsAre("a warm nook"));
}

TEST_F(TextTest, ShrinksJustEnoughAndRatherThanSplitAWord) {
  text.minFontSize = 20;
  EXPECT_THAT(Lines("Play", 400), ElementsAre("Play"));
  EXPECT_EQ(text.FittedFontSize(), 100);

  EXPECT_THAT(Lines("Einstellungen", 400), ElementsAre("Einstellungen"));
  EXPECT_NEAR(text.FittedFontSize(), 100 * 400 / text.PreferredSize().x, 1);

  text.SetText("Play");
  text.padding = {0, 170, 0, 170};
  EXPECT_NEAR(text.FittedFontSize(), 50, 1);
  EXPECT_FALSE(text.Overflows());

  text.SetText(std::string(200, 'W'));
  EXPECT_EQ(text.FittedFontSize(), 20);
  EXPECT_TRUE(text.Overflows());
}

TEST_F(TextTest, OnlyWellFormedTagsAreTags) {
  const std::pair<std::string, std::string> cases[] = {
      {"<color=#EE4848FF>3</color> <color=yellow>left", "3 left"},
      {"1 < 2 <color=red>> 0</color></color>", "1 < 2 > 0"},
      {"<b><color=#12345g><color=red", "<b><color=#12345g><color=red"},
      {"<sprite name=\"money\">5", "\uFFFC5"},
      {"Hi " + Markup::Literal("<color=red>Al") + Markup::Literal("</color") + ">",
       "Hi <color=red>Al</color>"},
      {"a\xff\xe3\x81z\xc0\xbc", "a\uFFFD\uFFFDz\uFFFD"}};
  for (const auto& [rich, plain] : cases) {
    text.SetText(rich);
    EXPECT_EQ(text.PlainText(), plain);
  }
}

TEST_F(TextTest, ColoursAndSpritesShowInPlaceWhateverTheTextsOwnColour) {
  Markup::SetSpriteLookup(
      [](const std::string& name) { return name == "gem" ? SpriteOf(Bitmap(8, 8, kBlue)) : nullptr; });
  text.color = Color::Black();
  text.SetText("<color=red>H<color=#00ff00>H</color></color><sprite name=\"gem\"><sprite name=\"none\">H");
  EXPECT_LT(Where(kRed).max.x, Where(kGreen).min.x);
  EXPECT_LT(Where(kGreen).max.x, Where(kBlue).min.x);
  EXPECT_LT(Where(kBlue).max.x, Where(kBlack).min.x);
  EXPECT_NEAR(Where(kBlue).Center().y, Where(kBlack).Center().y, 2);

  text.rightToLeft = true;
  EXPECT_GT(Where(kRed).min.x, Where(kGreen).max.x);
  EXPECT_GT(Where(kBlue).min.x, Where(kBlack).max.x);
}

TEST_F(TextTest, AlignsInItsRectangleWithOutlineAndShadowAround) {
  text.SetText("H");
  text.outline = {Color::Hex(0x00ff00), 10};
  text.shadow = {Color::Hex(0xff0000), {0, -20}};
  const Rect letter = Where(kWhite);
  EXPECT_LT(glm::length(letter.Center()), 2);
  EXPECT_NEAR(Where(kGreen).Width(), letter.Width() + 20, 3);
  EXPECT_NEAR(Where(kRed).min.y, letter.min.y - 30, 3);

  text.alignment = Anchor::kTopRight;
  EXPECT_NEAR(Where(kWhite).max.x, 395, 5);
  EXPECT_NEAR(Where(kWhite).Center().y, 140, 2);
}

// A text keeps its quads from one frame to the next, so each change to what they depend on must show at once,
// just as on a text made afresh.
TEST_F(TextTest, ShowsEachChangeToItsLookInTheNextFrame) {
  const struct {
    const char* change;
    std::function<void(Text&)> make;
  } cases[] = {
      {"its colour", [](Text& shown) { shown.color = Color::Hex(0xff0000); }},
      {"its outline", [](Text& shown) { shown.outline.color = Color::Hex(0x00ff00); }},
      {"its shadow", [](Text& shown) { shown.shadow.offset = {10, -30}; }},
      {"its group's alpha", [](Text& shown) { shown.GetNode().Add<CanvasGroup>().alpha = 0.5f; }},
      {"its padding", [](Text& shown) { shown.padding.left = 300; }},
      {"its alignment", [](Text& shown) { shown.alignment = Anchor::kTopLeft; }},
      {"its rectangle", [](Text& shown) { shown.GetRect().SetSize({100, 200}); }},
      {"its size on the screen", [](Text& shown) { shown.GetNode().SetLocalScale(3); }},
  };
  const auto makeText = [&] {
    Text& shown = Box(root, {800, 400}).Add<Text>("Nook", 60);
    shown.minFontSize = 20;
    shown.outline = {Color::Hex(0x0000ff), 6};
    shown.shadow = {Color::Hex(0x800080), {0, -12}};
    return std::ref(shown);
  };
  for (const auto& [change, make] : cases) {
    Text& kept = makeText();
    const Bitmap before = Renderer::Capture();
    make(kept);
    Bitmap changed = Renderer::Capture();
    EXPECT_FALSE(changed.pixels == before.pixels) << change;
    // A text that has just changed size may show glyph pictures of another size, one fewer each frame.
    for (int frame = 0; frame < 10; ++frame) changed = Renderer::Capture();
    kept.GetNode().DestroyNow();

    Text& fresh = makeText();
    make(fresh);
    EXPECT_TRUE(Renderer::Capture().pixels == changed.pixels) << change;
    fresh.GetNode().DestroyNow();
  }
}

TEST_F(TextTest, EdgesStaySharpWhenScaledUp) {
  text.SetText("H");
  text.fontSize = 20;
  Renderer::Capture();
  text.GetNode().SetLocalScale(15);
  const Bitmap shot = Renderer::Capture();
  int solid = 0;
  int blurred = 0;
  for (int x = 0; x < shot.width; ++x) {
    const Pixel pixel = shot.At(x, shot.height / 2 - 45);
    solid += pixel == kWhite;
    blurred += pixel != kWhite && pixel != shot.At(0, 0);
  }
  EXPECT_GT(solid, 40);
  EXPECT_LE(blurred, 2 * 4) << "at most two pixels at each of the four edges";
}

// A large outlined letter takes a good part of a frame to make, so a growing text shows letters of another
// size until it has made its own, one a frame, unless they were made ahead.
TEST_F(TextTest, AGrowingTextShowsItsOwnLettersAtOnceWhenTheyWereMadeAhead) {
  text.SetText("Nook");
  text.outline = {Color::Black(), 10};
  Renderer::Capture();
  text.MakeGlyphsAhead(0.5f, 2);
  for (float scale = 0.5f; scale <= 2; scale += 0.25f) {
    RunFrames();
    text.GetNode().SetLocalScale(scale);
    const Bitmap first = Renderer::Capture();
    Renderer::Capture();  // Now that its size holds, it makes whatever it lacks.
    EXPECT_TRUE(first.pixels == Renderer::Capture().pixels) << "at " << scale;
  }
}

TEST_F(TextTest, LooksTheSameAfterTheAtlasHasFilledUpAndStartedAfresh) {
  text.SetText("Nook");
  const Bitmap before = Renderer::Capture();
  FillAtlas();
  EXPECT_TRUE(Renderer::Capture().pixels == before.pixels);
}

// A change of scene lets go of shared pages that have grown past a few, not of the pictures made ahead, which
// are for the new scene's texts.
TEST_F(TextTest, AChangeOfSceneLetsGoOfGrownSharedPagesButNotOfPicturesMadeAhead) {
  constexpr int kLargest = 320;
  const FontRef font = Fonts::For(U'a');
  // The shared pages that the first `glyphs` of the font take. Each picture holds until the next frame.
  const auto pagesFor = [&](int glyphs) {
    std::set<const Texture*> pages;
    for (int glyph = 1; glyph <= glyphs; ++glyph) {
      if (const Texture* page = GlyphAtlas::Find(font, glyph, kLargest, 0, false).texture) pages.insert(page);
    }
    RunFrames();
    return Count(pages);
  };
  GlyphAtlas::MakeAhead(font, 1, kLargest, 0.1f);
  const Texture* ahead = GlyphAtlas::Find(font, 1, kLargest, 0.1f, false, GlyphAtlas::Pages::Ahead).texture;
  const int generation = GlyphAtlas::Generation();
  ASSERT_EQ(pagesFor(4), 1);
  GlyphAtlas::NoteSceneChange();
  RunFrames();
  EXPECT_EQ(GlyphAtlas::Generation(), generation) << "with a single page";

  int glyphs = 4;
  while (pagesFor(glyphs) < 3) ++glyphs;
  ASSERT_EQ(GlyphAtlas::Generation(), generation) << "the atlas is not yet full";
  GlyphAtlas::NoteSceneChange();
  RunFrames();
  EXPECT_NE(GlyphAtlas::Generation(), generation);
  EXPECT_EQ(pagesFor(4), 1);
  EXPECT_EQ(GlyphAtlas::Find(font, 1, kLargest, 0.1f, false, GlyphAtlas::Pages::Ahead).texture, ahead);
}

// Where a glyph's picture lands in the atlas changes how a few of its edge pixels round, so letters made
// ahead must leave the others' pictures where they would have been.
TEST_F(TextTest, LettersMadeAheadLeaveOtherTextLookingAsItWouldWithoutThem) {
  auto& banner = Box(root, {800, 400}).Add<Text>("Great mix!", 100);
  banner.outline = {Color::Black(), 10};
  banner.GetNode().SetActive(false);
  text.GetNode().SetLocalScale(0.37f);
  text.GetRect().SetSize({2000, 1000});
  const auto shown = [&](bool madeAhead) {
    FillAtlas();
    if (madeAhead) banner.MakeGlyphsAhead(0.2f, 1.12f);
    text.SetText("The quick brown fox jumps over 0123456789");
    return Renderer::Capture().pixels;
  };
  const auto plain = shown(false);
  EXPECT_TRUE(shown(true) == plain);
}

// A counter's digits rasterised ahead still land in the atlas when first drawn, where they would without
// that, so the counter and every text after it look exactly as they would.
TEST_F(TextTest, DigitsRasterisedAheadLookAsTheyWouldWithoutThat) {
  auto& caption = Box(root, {800, 200}).Add<Text>("", 40);
  text.GetNode().SetLocalScale(0.37f);
  const auto shown = [&](bool rasterisedAhead) {
    FillAtlas();
    text.SetText("7");
    Renderer::Capture();
    if (rasterisedAhead) text.RasteriseGlyphsAhead("0123456789", 1, 1.2f);
    std::vector<decltype(Bitmap::pixels)> pictures;
    for (const std::string number : {"42", "1980", "365"}) {
      text.SetText(number);
      text.GetNode().SetLocalScale(number == "1980" ? 0.44f : 0.37f);
      caption.SetText("Moves left: " + number);
      pictures.push_back(Renderer::Capture().pixels);
    }
    return pictures;
  };
  const auto plain = shown(false);
  EXPECT_TRUE(shown(true) == plain);
}

TEST_F(TextTest, AShownTextTakesItsMissingLettersFromFallbacksWhileThereAreAny) {
  const auto picture = [&](std::string letter) {
    text.SetText(std::move(letter));
    return Renderer::Capture().pixels;
  };
  const auto missing = picture("ก");
  ASSERT_TRUE(picture("ข") == missing);

  std::vector<FontRef> fonts;
  const PackageRef package =
      Package::FromBytes("font", Files::Read(Packages::LocalPath("font")).value(), 32 << 20);
  for (const auto& [name, bytes] : package->fonts) fonts.push_back(Font::FromBytes(name, bytes));
  Fonts::SetFallbacks(fonts);
  const auto shown = picture("ข");
  EXPECT_FALSE(shown == missing || shown == picture("ก") || shown == picture(""));

  Fonts::SetFallbacks({});
  EXPECT_TRUE(picture("ข") == missing);
}

TEST(FontTest, DamagedBytesAreRefusedAndShippedFontsOutliveAReplacedFallbackList) {
  EXPECT_EQ(Font::FromBytes("broken", std::string("not a font")), nullptr);
  const auto bytes = Files::Read(Device::DataFolder() + "/fonts/NotoSans-Bold.ttf");
  Fonts::SetFallbacks({nullptr, Font::FromBytes("extra", bytes.value_or(""))});
  EXPECT_EQ(Fonts::Fallbacks().size(), 1);
  for (const char32_t letter : std::u32string_view(U"Ařığơệїґ部ﻼ")) {
    EXPECT_TRUE(Fonts::For(letter)->Has(letter));
    EXPECT_NE(Fonts::For(letter)->Name(), "extra");
  }
}

// The display font has Latin and Vietnamese letters but no Cyrillic: a Cyrillic word takes its apostrophe and
// its digits along into the font that has its letters, while the words beside it stay in the display font.
TEST(FontTest, AWordIsSetInOneFontWhereOneHasAllItsLetters) {
  const FontRef display = Fonts::For(U'a');
  const FontRef cyrillic = Fonts::For(U'я');
  ASSERT_NE(display, cyrillic);
  const auto fontsOf = [](std::string_view text) {
    std::vector<std::string> names;
    for (const ShapedText::Character& character : ShapedText(text, false, false).characters)
      names.push_back(character.glyphs.at(0).font->Name());
    return names;
  };
  const std::string a = display->Name(), c = cyrillic->Name();
  EXPECT_THAT(fontsOf("м’ята 2-й Việt"), ElementsAre(c, c, c, c, c, a, c, c, c, a, a, a, a, a));
  EXPECT_THAT(fontsOf("ẩm’"), ElementsAre(a, a, a));
}

TEST(ArabicTest, ShapingGivesJoinedFormsInVisualOrderWhichFontsLeaveAlone) {
  // Seen, lam + alef, meem; the number keeps its direction.
  const std::u32string shaped = FromUtf8(ShapeArabic("\u0633\u0644\u0627\u0645 12\n\u0628"));
  EXPECT_EQ(shaped, U"12 \uFEE1\uFEFC\uFEB3\n\uFE8F");

  const std::u32string word = shaped.substr(3, 3);
  const FontRef font = Fonts::For(word[0]);
  const auto glyphs = font->Shape(word);
  ASSERT_EQ(glyphs.size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(glyphs[i].glyph, font->Spell(word.substr(i, 1))[0].glyph);
}

}  // namespace
}  // namespace tilenook

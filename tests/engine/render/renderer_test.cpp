/*
 * Draws small scenes through the whole renderer and checks the pixels that come out, along with
 * how many textures stay decoded and how many draw calls a frame takes. The fixture sets up a
 * screen and a camera, Show and Square add sprites, and PixelAt reads a world position, either
 * from a frame drawn anew or from a shot already taken with Renderer::Capture. Screen, sorting
 * layers, texture memory and the page cache are reached through static calls and so are shared
 * between tests; the fixture sets the first two again each time. Tests of texture memory depend on
 * the order of drawing, giving back and counting.
 */
#include "engine/render/renderer.h"

#include <cstdio>
#include <filesystem>

#include "engine/platform/screen.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/page_cache.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_memory.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "support/expect_errors.h"
#include "support/frames.h"
#include "support/pixels.h"
#include "support/temp_folder.h"

namespace tilenook {
namespace {

// Lets a test change the draw state of a node, and of what hangs below it, with a lambda. What the
// lambda refers to must outlive the drawing, and so must a pointer it leaves in the state.
class Modifier : public DrawModifier {
 public:
  explicit Modifier(std::function<void(DrawState&)> change) : change(std::move(change)) {}
  void Modify(DrawState& state) override { change(state); }

 private:
  std::function<void(DrawState&)> change;
};

// A black screen of 4 by 4 world units, at one pixel to a sprite's pixel.
class RendererTest : public testing::Test {
 protected:
  // An orthographic size of 2 is half the view's height, so 400 pixels span 4 units and a 100 by
  // 100 sprite at the origin reaches from -0.5 to 0.5. World (x, y) lies at column 200 + 100x and
  // row 200 - 100y of a capture. Later sorting layers are drawn in front of earlier ones.
  RendererTest() {
    Screen::SetSize(400, 400);
    SortingLayers::Set({"Back", "Default", "Front"});
    camera.orthographicSize = 2;
    camera.backgroundColor = Color::Black();
  }

  // The sprite may be null, for tests that fill it in later. The node owns the renderer, so the
  // reference holds only as long as the node does.
  static SpriteRenderer& Show(SpriteRef sprite, Vec2 position = {}, Node& parent = Scene::Top()) {
    auto& renderer = parent.AddChild("Sprite").Add<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.GetNode().SetPosition(position);
    return renderer;
  }

  static SpriteRenderer& Square(Pixel color, Vec2 position = {}, Node& parent = Scene::Top()) {
    return Show(SpriteOf(Bitmap(100, 100, color)), position, parent);
  }

  // Red and green above blue and white.
  static Bitmap Quarters() {
    Bitmap bitmap(100, 100);
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x)
        bitmap.At(x, y) = y < 50 ? (x < 50 ? kRed : kGreen) : (x < 50 ? kBlue : kWhite);
    }
    return bitmap;
  }

  // The initialiser runs before the constructor's body, which can therefore already set the camera
  // up. Each test gets a camera of its own, as each has its own fixture object.
  Camera& camera = Node::Create("Camera").Add<Camera>();
};

TEST_F(RendererTest, SortsByLayerThenOrderThenHierarchy) {
  auto& red = Square(kRed);
  auto& green = Square(kGreen);
  EXPECT_EQ(PixelAt({}), kGreen);
  red.GetNode().SetAsLastSibling();
  EXPECT_EQ(PixelAt({}), kRed);
  green.sortingOrder = 1;
  EXPECT_EQ(PixelAt({}), kGreen);
  // The layer outweighs the order: -5 in Front still beats 1 in Default.
  red.SetSorting("Front", -5);
  EXPECT_EQ(PixelAt({}), kRed);
  SortingLayers::Set({"Front", "Default"});  // A rank already found follows a new list.
  EXPECT_EQ(PixelAt({}), kGreen);
  red.SetEnabled(false);
  EXPECT_EQ(PixelAt({}), kGreen);
  green.GetNode().SetActive(false);
  EXPECT_EQ(PixelAt({}), kBlack);
}

TEST_F(RendererTest, PicturesOutOfSightGiveTheirMemoryBackAndReturnWhole) {
  const auto fromPng = [] { return Texture::FromPng(Quarters().EncodePng()); };
  Show(Sprite::FromTexture(fromPng()), {1, 1});
  Node& leaving = Show(Sprite::FromTexture(fromPng())).GetNode();
  // At this scale the sprite takes 40 by 40 pixels of the screen.
  leaving.SetLocalScale(0.4f);  // It needs its reduced copies back as well.
  const Bitmap before = Renderer::Capture();
  EXPECT_EQ(PixelAt(before, {1.25f, 0.51f}), kWhite);
  leaving.SetActive(false);
  // Counts only after drawing, so that the result holds both what the drawing needed and what the
  // list asked for.
  const auto decodedAfterKeeping = [](const std::vector<TextureRef>& textures) {
    TextureMemory::KeepOnly(textures);
    Renderer::Draw();
    return TextureMemory::DecodedCount();
  };
  // Only the sprite at (1, 1) is still shown, so only its texture is decoded.
  EXPECT_EQ(decodedAfterKeeping({}), 1);
  const TextureRef coming = fromPng();
  // The listed texture is decoded by the drawing although no sprite shows it, which makes two with
  // the visible one.
  EXPECT_EQ(decodedAfterKeeping({coming}), 2);
  leaving.SetActive(true);
  EXPECT_TRUE(Renderer::Capture().pixels == before.pixels);
}

TEST_F(RendererTest, APictureFromASourceIsReadAgainForEachDecoding) {
  const std::string png = Quarters().EncodePng();
  int reads = 0;
  Show(Sprite::FromTexture(TextureMemory::FromPngSource(png, [&] {
    ++reads;
    return std::optional(png);
  })));
  EXPECT_EQ(PixelAt({-0.25f, 0.25f}), kRed);
  TextureMemory::GiveBackAll();
  EXPECT_EQ(PixelAt({0.25f, -0.25f}), kWhite);
  // Two drawings with GiveBackAll between them take two decodings. A total of 2 therefore also
  // shows that making the texture did not call the reader.
  EXPECT_EQ(reads, 2);
}

TEST_F(RendererTest, AHiddenLeavingSceneGivesItsPicturesBackAndOnlyWhatIsKeptIsDrawnAgain) {
  const auto fromPng = [] { return Sprite::FromTexture(Texture::FromPng(Quarters().EncodePng())); };
  Show(fromPng(), {1, 1});
  Node& kept = Show(fromPng(), {-1, -1}).GetNode();
  kept.KeepAcrossScenes();
  const Bitmap before = Renderer::Capture();
  EXPECT_EQ(TextureMemory::DecodedCount(), 2);

  Scene::Register(1, "Next", [](Node& /*scene*/) {});
  const auto load = Scene::Load(1);
  // Holds the load before the switch, so that the leaving scene still exists but is not to be
  // drawn.
  load->allowActivation = false;
  load->drawsLeavingScene = false;
  TextureMemory::GiveBackAll();
  EXPECT_EQ(TextureMemory::DecodedCount(), 0);
  const Bitmap held = Renderer::Capture();
  // The capture decodes again only the texture of the node kept across scenes; the other sprite's
  // place, white before, is now black.
  EXPECT_EQ(TextureMemory::DecodedCount(), 1);
  EXPECT_EQ(PixelAt(held, {1.25f, 0.75f}), kBlack);
  EXPECT_EQ(PixelAt(held, {-0.75f, -0.75f}), PixelAt(before, {-0.75f, -0.75f}));

  load->allowActivation = true;
  RunFrames();
  EXPECT_TRUE(load->isDone);
  // The node outlasts the change of scene, so the test has to remove it itself or it would show up
  // in later ones.
  kept.Destroy();
}

TEST_F(RendererTest, ASlideShowDoesNotKeepEveryLargePicture) {
  const std::string png = Bitmap(2048, 2048, kRed).EncodePng();
  const TextureRef kept = Texture::FromPng(png);
  TextureMemory::KeepOnly({kept});
  std::vector<SpriteRef> slides;
  SpriteRenderer& screen = Show(nullptr);
  for (int i = 0; i < 4; ++i) {
    // The vector keeps each slide's texture alive. Otherwise replacing the sprite could free the
    // texture, and the count below would say nothing about making room.
    screen.sprite = slides.emplace_back(Sprite::FromTexture(Texture::FromPng(png)));
    EXPECT_EQ(PixelAt({}), kRed);
  }
  // Five textures are alive, the kept one and four slides, but only three are still decoded.
  EXPECT_EQ(TextureMemory::DecodedCount(), 3);
}

// Which picture makes way hangs on when each was shown, never on where the pictures lie in memory: played
// again with new pictures, which lie elsewhere, the same one goes.
TEST_F(RendererTest, OfPicturesShownTogetherTheSameOneMakesWayWhereverTheyLie) {
  const std::string png = Bitmap(2048, 2048, kRed).EncodePng();
  // Returns how often each of the first two pictures was read. Both are read once to be shown, one
  // makes way for the newcomers, and that one is read again on its return, giving {2, 1} or {1,
  // 2}.
  const auto readsAfterMakingWay = [&] {
    std::array<int, 2> reads{};
    const auto read = [&](int picture) {
      return Sprite::FromTexture(TextureMemory::FromPngSource(png, [&reads, &png, picture] {
        ++reads.at(picture);
        return std::optional(png);
      }));
    };
    const std::array shown{read(0), read(1)};
    SpriteRenderer& first = Show(shown[0]);
    SpriteRenderer& second = Show(shown[1]);
    EXPECT_EQ(PixelAt({}), kRed);
    // Two newcomers leave room for only one of the two.
    first.sprite = Sprite::FromTexture(Texture::FromPng(png));
    second.sprite = Sprite::FromTexture(Texture::FromPng(png));
    EXPECT_EQ(PixelAt({}), kRed);
    // Only the one that made way is read again.
    first.sprite = shown[0];
    second.sprite = shown[1];
    EXPECT_EQ(PixelAt({}), kRed);
    // The textures' readers refer to the local reads, so the nodes that hold them must be gone
    // before the lambda returns. The next round also needs an empty scene.
    first.GetNode().Destroy();
    second.GetNode().Destroy();
    RunFrames();
    return reads;
  };
  const std::array<int, 2> reads = readsAfterMakingWay();
  EXPECT_EQ(reads[0] + reads[1], 3);
  // The test does not fix which of the two goes, only that it is the same one each time.
  for (int again = 0; again < 4; ++again) EXPECT_EQ(readsAfterMakingWay(), reads);
}

// Shows one texture at three sizes at once and compares whole captures, so a difference in the
// full picture or in a reduced copy would be seen. At scales 0.3, 0.15 and 0.08 the 1000 by 700
// picture takes 300 by 210, 150 by 105 and 80 by 56 pixels.
class PicturesAskedForSoon : public RendererTest {
 protected:
  // At the detail decoded, and small enough for each of the reduced copies.
  Bitmap Capture(const TextureRef& texture) {
    for (SpriteRenderer* shown : sizes) shown->sprite = Sprite::FromTexture(texture);
    return Renderer::Capture();
  }

  const std::string png = Noise(1000, 700).EncodePng();

 private:
  std::vector<SpriteRenderer*> sizes = [] {
    std::vector<SpriteRenderer*> shown;
    for (const auto& [scale, at] :
         {std::pair{0.3f, Vec2{-0.5f, 0.9f}}, {0.15f, {-1.2f, -1.2f}}, {0.08f, {1.2f, -1.2f}}}) {
      shown.push_back(&Show(nullptr, at));
      shown.back()->GetNode().SetLocalScale(scale);
    }
    return shown;
  }();
};

TEST_F(PicturesAskedForSoon, AreDecodedOverFramesAndUploadedByTheNextDrawingWithoutBeingShown) {
  // The sprites go on holding this texture, so it stays part of decodedBefore and the later count
  // can rise by exactly one.
  const Bitmap atOnce = Capture(Texture::FromPng(png));
  const int decodedBefore = TextureMemory::DecodedCount();
  const TextureRef soon = Texture::FromPng(png);
  TextureMemory::DecodeSoon({soon});
  int frames = 0;
  // The limit of 100 ends the loop if the decoding never finishes. More than two frames must pass,
  // which shows that the work is spread out and not done in one go.
  for (; !soon->IsDecodedAhead() && frames < 100; ++frames) RunFrames();
  EXPECT_GT(frames, 2);
  EXPECT_EQ(TextureMemory::DecodedCount(), decodedBefore);  // no graphics memory until then
  Renderer::Draw();
  EXPECT_EQ(TextureMemory::DecodedCount(), decodedBefore + 1);
  EXPECT_TRUE(Capture(soon).pixels == atOnce.pixels);
}

TEST_F(PicturesAskedForSoon, LookTheSameWhenDrawnBeforeTheyAreDone) {
  const Bitmap atOnce = Capture(Texture::FromPng(png));
  for (const int frames : {0, 1, 3}) {
    const TextureRef soon = Texture::FromPng(png);
    TextureMemory::DecodeSoon({soon});
    RunFrames(frames);
    // Makes sure that the capture below really meets a texture whose decoding is unfinished.
    EXPECT_FALSE(soon->IsDecodedAhead());
    EXPECT_TRUE(Capture(soon).pixels == atOnce.pixels) << frames;
  }
}

// Kept on disk, a picture is read back as it was decoded. One whose copy is damaged is decoded afresh and
// kept again.
TEST_F(PicturesAskedForSoon, LookTheSameReadBackFromTheirKeptCopies) {
  const Bitmap decoded = Capture(Texture::FromPng(png));
  const TempFolder folder;
  PageCache::Open(folder.Path());
  // Each capture here takes a new Texture of the same PNG, so that nothing decoded earlier in
  // memory can stand in for the copy on disk. This first one writes the copy.
  EXPECT_TRUE(Capture(Texture::FromPng(png)).pixels == decoded.pixels);
  // The copy is written in the background, so the folder is only looked into, and the file only
  // compared, once the writing has finished.
  Files::FinishWriting();
  std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(folder.Path()), {});
  ASSERT_EQ(files.size(), 1);
  const std::string path = files[0].string();
  const std::string kept = *Files::Read(path);
  EXPECT_TRUE(Capture(Texture::FromPng(png)).pixels == decoded.pixels);

  std::string damaged = kept;
  // Flips a single bit in the middle of the file, which leaves its length as it was.
  damaged[damaged.size() / 2] ^= 1;
  ASSERT_TRUE(Files::WriteAtomically(path, damaged));
  EXPECT_TRUE(Capture(Texture::FromPng(png)).pixels == decoded.pixels);
  Files::FinishWriting();
  // Decoding afresh must give the same file again, byte for byte.
  EXPECT_EQ(Files::Read(path), kept);

  // Another picture kept under its name is what shows: the copy is what was read.
  int width = 0;
  int height = 0;
  // The file's name ends in a dash and the size of the decoded picture, as in -500x350. The
  // replacement must have that same size.
  ASSERT_EQ(std::sscanf(path.substr(path.rfind('-')).c_str(), "-%dx%d", &width, &height), 2);
  PageCache::Keeper other(path, width, height);
  other.Add(Bitmap(width, height, kGreen));
  other.Finish(true);
  Files::FinishWriting();
  // Pixel (200, 50) is world (0, 1.5), inside the largest of the three sprites, which spans x from
  // -2 to 1 and y from -0.15 to 1.95.
  EXPECT_EQ(Capture(Texture::FromPng(png)).At(200, 50), kGreen);
  // The cache is shared, so it is closed before later tests could go on using this test's folder.
  PageCache::Close();
}

TEST_F(PicturesAskedForSoon, StayBlankWhenDamagedAndAreDroppedByTheNextList) {
  for (const int frames : {1, 20}) {
    const TextureRef damaged = Texture::FromPng(png.substr(0, png.size() / 2));
    TextureMemory::DecodeSoon({damaged});
    RunFrames(frames);
    // Two captures follow but a single error is allowed: the damage is reported once, not at each
    // drawing.
    const ExpectErrors once(1);
    EXPECT_EQ(Capture(damaged).At(200, 50), kBlack);
    EXPECT_EQ(Capture(damaged).At(200, 50), kBlack);
  }

  // A change of scene gives back what was decoded ahead and not yet drawn.
  const TextureRef dropped = Texture::FromPng(png);
  TextureMemory::DecodeSoon({dropped});
  RunFrames();
  TextureMemory::KeepOnly({});
  RunFrames(20);
  EXPECT_FALSE(dropped->IsDecodedAhead());
}

TEST_F(RendererTest, AGroupSortsAsOneAndACanvasOnlyMovesItsFollowers) {
  auto& group = Node::Create("Group").Add<SortingGroup>();
  // Front and 9 count only inside the group, where they lift red above blue. Against green the
  // group's own layer and order decide, and at equal rank green wins as the later sibling.
  Square(kRed, {}, group.GetNode()).SetSorting("Front", 9);
  Square(kBlue, {}, group.GetNode());
  auto& green = Square(kGreen);
  EXPECT_EQ(PixelAt({}), kGreen);
  group.sortingOrder = 1;
  EXPECT_EQ(PixelAt({}), kRed);

  const SortingLayer canvasLayer = "Front";
  // The state holds the address of canvasLayer, so that must stay a variable of the test. Setting
  // it changes nothing until the renderer follows the canvas, which then lifts green into Front,
  // above the group's order of 1.
  green.GetNode().Add<Modifier>([&](DrawState& state) { state.canvasLayer = &canvasLayer; });
  EXPECT_EQ(PixelAt({}), kRed);
  green.followsCanvas = true;
  EXPECT_EQ(PixelAt({}), kGreen);
}

TEST_F(RendererTest, APngIsShownUprightThroughTheCamera) {
  Show(Sprite::FromTexture(Texture::FromPng(Quarters().EncodePng())), {6, 1});
  camera.GetNode().SetPosition({7, 0});
  // Pixel (75, 75) is world (5.75, 1.25) with the camera at x = 7, the upper left of the sprite at
  // (6, 1). A capture's rows count downwards, while ScreenToWorld counts y upwards: 300 is 100
  // pixels above the middle and gives y = 1.
  EXPECT_EQ(Renderer::Capture().At(75, 75), kRed);
  EXPECT_EQ(Renderer::Capture().At(125, 125), kWhite);
  EXPECT_EQ(camera.ScreenToWorld({100, 300}), Vec2(6, 1));
}

TEST_F(RendererTest, APngIsDecodedForTheScreenAndAfreshWhenTheScreenGrows) {
  const TextureRef texture = Texture::FromPng(Quarters().EncodePng());
  Show(Sprite::FromTexture(texture)).GetNode().SetLocalScale(4);
  EXPECT_EQ(PixelAt({-1, 1}), kRed);
  EXPECT_EQ(PixelAt({1, -1}), kWhite);
  // 400 / 1125 is about 0.356, or 7.1 twentieths, which rounds up to 8 twentieths.
  EXPECT_FLOAT_EQ(texture->Detail(), 0.4f);  // 400 of the reference's 1125 rows, in twentieths
  Screen::SetSize(1200, 1200);
  EXPECT_EQ(PixelAt({1, 1}), kGreen);
  EXPECT_EQ(PixelAt({-1, -1}), kBlue);
  // 1200 / 1125 is more than 1, but the detail stops at the picture's full size.
  EXPECT_EQ(texture->Detail(), 1);
}

TEST_F(RendererTest, ADamagedPngIsRefusedOrStaysBlank) {
  EXPECT_EQ(Texture::FromPng("not a picture at all, only text"), nullptr);
  // A chunk in front of the header could pass for a small size.
  EXPECT_EQ(Texture::FromPng(Quarters().EncodePng().replace(12, 4, "prVt")), nullptr);
  // The signature and header chunk take 33 bytes, so 40 leave the size readable and the picture
  // data missing. Such a texture can be made, and only its decoding fails.
  Show(Sprite::FromTexture(Texture::FromPng(Quarters().EncodePng().substr(0, 40))));
  const ExpectErrors once(1);
  EXPECT_EQ(PixelAt({}), kBlack);
  EXPECT_EQ(PixelAt({}), kBlack);
}

TEST_F(RendererTest, AnEditableTextureShowsEachWriteInWhiteByItsAlpha) {
  const TextureRef texture = Texture::Editable(200, 200);
  // The sprite shows only the right half of the top 100 rows, the same region that the write below
  // goes to.
  Show(std::make_shared<Sprite>(
      Sprite{.texture = texture, .uv = texture->Uv(100, 0, 100, 100), .size = {100, 100}}));
  EXPECT_EQ(PixelAt({}), kBlack);
  // An odd width, as a glyph's often is; its colour does not count.
  Bitmap written(97, 100, kBlue);
  for (int y = 0; y < 100; ++y) {
    // The left 48 columns become half see-through. The first check reads column 20 and expects
    // grey, the second reads column 60 and expects full white, although the pixels written are
    // blue.
    for (Pixel& pixel : std::span(&written.At(0, y), 48)) pixel.a = 128;
  }
  texture->Write(100, 0, std::move(written));
  EXPECT_THAT(PixelAt({-0.3f, 0.4f}), IsAbout(128, 128, 128));
  EXPECT_EQ(PixelAt({0.1f, -0.4f}), kWhite);
}

TEST_F(RendererTest, APageFilledFromTheTopIsClearAroundEachWriteThatReachesNewRows) {
  const TextureRef texture = Texture::FilledFromTheTop(200, 200);
  // The whole page, a pixel of it to each hundredth of a unit.
  Show(std::make_shared<Sprite>(
      Sprite{.texture = texture, .uv = texture->Uv(0, 0, 200, 200), .size = {200, 200}}));
  // Turns a pixel of the page into the world position of its centre. The page's rows run down from
  // y = 1, so y is subtracted: (25, 25) becomes (-0.745, 0.745).
  const auto pixelOf = [](int x, int y) {
    return PixelAt({-1 + (static_cast<float>(x) + 0.5f) / 100, 1 - (static_cast<float>(y) + 0.5f) / 100});
  };
  texture->Write(0, 0, Bitmap(50, 50, kWhite));
  EXPECT_EQ(pixelOf(25, 25), kWhite);
  EXPECT_EQ(pixelOf(75, 25), kBlack);  // beside the write
  EXPECT_EQ(pixelOf(25, 58), kBlack);  // below it
  // Far below the rows that the first one reached, after the page was first drawn.
  texture->Write(100, 120, Bitmap(50, 50, kWhite));
  EXPECT_EQ(pixelOf(125, 145), kWhite);
  EXPECT_EQ(pixelOf(175, 145), kBlack);
  EXPECT_EQ(pixelOf(25, 100), kBlack);  // between the two
  EXPECT_EQ(pixelOf(25, 25), kWhite);
}

TEST_F(RendererTest, AlphasMultiplyAndAdditiveSpritesAddLight) {
  Square(kBlue);
  auto& red = Square({255, 0, 0, 128});
  // Half red covers half of the blue: 255 - 128 leaves 127. With the alpha halved again red drops
  // to 64 and blue rises to 191, and once additive, red's 64 is added to the full 255 of blue.
  EXPECT_THAT(PixelAt({}), IsAbout(128, 0, 127));
  red.GetNode().Add<Modifier>([](DrawState& state) { state.alpha *= 0.5f; });
  EXPECT_THAT(PixelAt({}), IsAbout(64, 0, 191));
  red.additive = true;
  EXPECT_THAT(PixelAt({}), IsAbout(64, 0, 255));
}

TEST_F(RendererTest, ANineSliceKeepsItsBorderAndATiledSpriteRepeats) {
  Sprite sprite = *SpriteOf(Quarters());
  // A border of 60 pixels reaches past the red quarter's 50. Drawn unstretched from the corner at
  // (-2, 2), pixel 45 is still red and pixel 55 is already white; if the border were stretched,
  // both would be red.
  sprite.border = {.left = 60, .top = 60};
  auto& renderer = Show(std::make_shared<Sprite>(sprite));
  renderer.size = {4, 4};
  renderer.drawMode = SpriteDrawMode::Sliced;
  EXPECT_EQ(PixelAt({-1.55f, 1.55f}), kRed);
  EXPECT_EQ(PixelAt({-1.45f, 1.45f}), kWhite);

  renderer.sprite = SpriteOf(Quarters());
  renderer.drawMode = SpriteDrawMode::Tiled;
  // Tiles start at the lower left corner, (-1.25, -1.25), and are cut off at the far edges. At 1.2
  // the offset is 2.45, so the point lies 0.45 into the third tile, in its blue quarter, and 1.3
  // is past the end.
  renderer.size = {2.5f, 2.5f};
  EXPECT_EQ(PixelAt({0.5f, 0.5f}), kGreen);
  EXPECT_EQ(PixelAt({1.2f, 1.2f}), kBlue);
  EXPECT_EQ(PixelAt({1.3f, 1.2f}), kBlack);
}

TEST_F(RendererTest, FineDetailBlendsWhenShownSmall) {
  Bitmap stripes(400, 400, kBlack);
  // The width is a multiple of 4, so the white pixels line up as columns. Four columns shrink to
  // one pixel at this scale, and 255 / 4 is about 64.
  for (size_t i = 0; i < stripes.pixels.size(); i += 4) stripes.pixels[i] = kWhite;
  Show(SpriteOf(stripes)).GetNode().SetLocalScale(0.25f);
  EXPECT_THAT(PixelAt({}), IsAbout(64, 64, 64));
}

// The quarters as one sprite whose cover holds only the red and green ones; at full alpha, only the green.
TEST_F(RendererTest, ASpriteDrawsOnlyItsCoverWhereFilteringCannotReachPastIt) {
  Sprite sprite = *SpriteOf(Quarters());
  sprite.cover = {{{0, 0.5f}, {1, 1}}};
  // Used in place of cover at full alpha, so red vanishes there and returns at half alpha. The two
  // differ here only so that the test can tell which one was used.
  sprite.coverWhenOpaque = {{{0.5f, 0.5f}, {1, 1}}};
  auto& renderer = Show(std::make_shared<Sprite>(sprite));
  const auto quarters = [] {
    return std::array{PixelAt({-0.25f, 0.25f}), PixelAt({0.25f, 0.25f}), PixelAt({-0.25f, -0.25f}),
                      PixelAt({0.25f, -0.25f})};
  };
  EXPECT_THAT(quarters(), testing::ElementsAre(kBlack, kGreen, kBlack, kBlack));
  renderer.SetAlpha(0.5f);
  EXPECT_THAT(quarters(), testing::ElementsAre(IsAbout(128, 0, 0), IsAbout(0, 128, 0), kBlack, kBlack));
  renderer.SetAlpha(1);
  renderer.GetNode().SetLocalScale(0.3f);  // shown small, where its reduced copies blur the edges
  // The lower right quarter lies outside both covers, so white here means that the whole picture
  // was drawn.
  EXPECT_EQ(PixelAt({0.15f * 0.5f, -0.15f * 0.5f}), kWhite);
}

TEST_F(RendererTest, ASpriteMaskCutsOnlyItsRangeOfOrders) {
  auto& red = Square(kRed);
  auto& mask = Node::Create("Mask").Add<SpriteMask>();
  // Puts the mask over the right half of the red square, so x = -0.25 is outside it and x = 0.25
  // inside.
  mask.GetNode().SetPosition({0.5f, 0});
  mask.backSortingOrder = 12;
  mask.frontSortingOrder = 23;

  using enum MaskInteraction;
  struct Case {
    MaskInteraction interaction;
    int order;
    Pixel outside, inside;
  };
  for (const Case& test :
       {Case{None, 12, kRed, kRed}, Case{VisibleInsideMask, 12, kBlack, kRed},
        Case{VisibleOutsideMask, 23, kRed, kBlack}, Case{VisibleInsideMask, 24, kBlack, kBlack},
        Case{VisibleOutsideMask, 11, kRed, kRed}}) {
    red.maskInteraction = test.interaction;
    red.sortingOrder = test.order;
    EXPECT_EQ(PixelAt({-0.25f, 0}), test.outside) << test.order;
    EXPECT_EQ(PixelAt({0.25f, 0}), test.inside) << test.order;
  }
}

TEST_F(RendererTest, NestedMasksAndClipsIntersectHoweverManyCameBefore) {
  // Turns a sprite into a mask: it is no longer drawn itself, and its modifier adds it to the
  // masks of the nodes below. Nested calls add up, so a child is cut by each mask above it.
  const auto addMask = [](SpriteRenderer& shape) -> Node& {
    shape.maskOnly = true;
    return shape.GetNode().Add<Modifier>([&](DrawState& state) { state.masks.push_back(&shape); }).GetNode();
  };
  for (int i = 0; i < 300; ++i) Square(kBlue, {}, addMask(Square(kWhite)));

  Bitmap holed(100, 100, kWhite);
  // Column 75 and row 75 of the bitmap have their centre at world (0.255, -0.255), where the blue
  // behind must show through.
  holed.At(75, 75) = {};
  Node& outer = addMask(Show(SpriteOf(holed)));
  Node& inner = addMask(Square(kWhite, {0.5f, 0}, outer));
  inner.Add<Modifier>([](DrawState& state) { state.ClipTo({{-9, -9}, {9, 0.25f}}); });
  // Large enough to cover the screen, so only the masks and the clip bound it: x from 0 to 0.5 and
  // y from -0.5 to 0.25.
  Square(kRed, {}, inner).GetNode().SetLocalScale(9);

  const Bitmap shot = Renderer::Capture();
  EXPECT_EQ(PixelAt(shot, {0.25f, 0}), kRed);
  EXPECT_EQ(PixelAt(shot, {0.255f, -0.255f}), kBlue) << "the hole in the outer mask";
  EXPECT_EQ(PixelAt(shot, {-0.25f, 0}), kBlue) << "outside the inner mask";
  EXPECT_EQ(PixelAt(shot, {0.75f, 0}), kBlack) << "outside the outer mask";
  EXPECT_EQ(PixelAt(shot, {0.25f, 0.3f}), kBlue) << "outside the clip";
}

TEST_F(RendererTest, AMeshRepeatsItsPatternAndPlacesItsPieces) {
  auto& mesh = Node::Create("Mesh").Add<MeshRenderer>();
  mesh.pattern = SpriteOf(Quarters());
  mesh.patternSpan = 2;
  mesh.pieces = SpriteOf(Quarters());
  // A piece coordinate of -1 marks a vertex without a piece. The pattern coordinate equals the
  // position, and a span of 2 repeats it every 2 units, so (-1.5, 0.5) and (0.5, 0.5) fall on the
  // same blue quarter.
  for (const Vec2& corner : {Vec2(-2, 0), Vec2(6, 0), Vec2(-2, 8)})
    mesh.EditVertices().push_back({corner, corner, {}, {-1, 0}});
  // These three vertices take the piece's corners instead. World (-0.9, -0.3) is (0.1, 0.7) in the
  // piece, its red upper left.
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)})
    mesh.EditVertices().push_back({corner - 1.0f, {}, {}, corner});
  mesh.triangles = {0, 1, 2, 3, 4, 5};

  const Bitmap shot = Renderer::Capture();
  EXPECT_EQ(PixelAt(shot, {-1.5f, 0.5f}), kBlue);
  EXPECT_EQ(PixelAt(shot, {0.5f, 0.5f}), kBlue);
  EXPECT_EQ(PixelAt(shot, {1.5f, 1.5f}), kGreen);
  EXPECT_EQ(PixelAt(shot, {-0.9f, -0.3f}), kRed);
}

// A pattern's vertices have a list of their own, which must keep in step with their places in the pieces
// whatever is drawn or dropped around them, in the frame that works them out and in the one that copies them.
TEST_F(RendererTest, AMeshPlacesItsPiecesAmongOtherDrawsAndAfterOneOffScreen) {
  const SpriteRef quarters = SpriteOf(Quarters());
  const auto addMesh = [&](Vec2 shift, std::optional<Vec2> piece, int order) {
    auto& mesh = Node::Create("Mesh").Add<MeshRenderer>();
    mesh.pattern = quarters;
    mesh.pieces = quarters;
    mesh.sortingOrder = order;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)})
      mesh.EditVertices().push_back({corner + shift, {}, {}, piece.value_or(corner)});
    mesh.triangles = {0, 1, 2};
  };
  Square(kBlue, {1.5f, 1.5f});
  // This mesh is off screen and its piece coordinate lies in the white quarter. If the next mesh
  // took its values by mistake, white would show where red and blue are expected.
  addMesh({10, 10}, Vec2(0.9f, 0.1f), 1);
  addMesh({-1, -1}, std::nullopt, 2);
  Square(kGreen, {1.5f, -1.5f}).sortingOrder = 3;

  for (const char* frame : {"first", "second"}) {
    const Bitmap shot = Renderer::Capture();
    EXPECT_EQ(PixelAt(shot, {-0.9f, -0.3f}), kRed) << frame;
    EXPECT_EQ(PixelAt(shot, {-0.9f, -0.9f}), kBlue) << frame;
    EXPECT_EQ(PixelAt(shot, {1.5f, 1.5f}), kBlue) << frame;
    EXPECT_EQ(PixelAt(shot, {1.5f, -1.5f}), kGreen) << frame;
  }
}

// A mesh sends the triangles of the frame before again, so each change must still reach the screen.
TEST_F(RendererTest, AMeshShowsEachChangeInTheNextFrame) {
  const struct {
    const char* change;
    std::function<void(MeshRenderer&)> make;
    Vec2 shown;
    Pixel color;
  } cases[] = {
      {"its vertices",
       [](MeshRenderer& mesh) { mesh.EditVertices()[2].position = {1, 1}; },
       {0.6f, 0.5f},
       kWhite},
      {"its node's place",
       [](MeshRenderer& mesh) { mesh.GetNode().SetPosition({1, 1}); },
       {0.5f, 0.5f},
       kWhite},
      {"its colour", [](MeshRenderer& mesh) { mesh.color = {0, 0, 1, 1}; }, {-0.5f, -0.5f}, kBlue},
  };
  for (const auto& [change, make, shown, color] : cases) {
    auto& mesh = Node::Create("Mesh").Add<MeshRenderer>();
    mesh.pattern = SpriteOf(Bitmap(4, 4, kWhite));
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(0, -1), Vec2(0, 0), Vec2(-1, 0)})
      mesh.EditVertices().push_back({corner, corner, {}, {-1, 0}});
    mesh.triangles = {0, 1, 2, 2, 3, 0};
    EXPECT_EQ(PixelAt({-0.5f, -0.5f}), kWhite) << change;
    // The point must look different beforehand, or the check after the change would prove nothing.
    // This drawing also gives the mesh a previous frame whose triangles could be sent again.
    EXPECT_EQ(PixelAt(shown), color == kWhite ? kBlack : kWhite) << change;

    make(mesh);
    EXPECT_EQ(PixelAt(shown), color) << change;
    // Removed at once, so that the next case does not draw over this mesh.
    mesh.GetNode().DestroyNow();
  }
}

// The plain shader that draws pieces alone must not bring in reduced copies where the pattern's shader does
// not.
TEST_F(RendererTest, PiecesShownSmallLookTheSameWithOrWithoutAPattern) {
  Bitmap stripes(400, 400, kBlack);
  for (size_t i = 0; i < stripes.pixels.size(); i += 4) stripes.pixels[i] = kWhite;
  const SpriteRef pieces = SpriteOf(stripes);
  for (const float left : {-1.5f, 0.5f}) {
    auto& mesh = Node::Create("Mesh").Add<MeshRenderer>();
    mesh.pieces = pieces;
    // Only the left mesh has a pattern; otherwise the two differ just by their place, 2 units
    // apart.
    if (left < 0) mesh.pattern = SpriteOf(Quarters());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
      mesh.EditVertices().push_back({corner + Vec2(left, -0.5f), {}, {}, corner});
    mesh.triangles = {0, 1, 2, 2, 3, 0};
  }

  const Bitmap shot = Renderer::Capture();
  // Steps through the centres of the 100 pixels across a mesh. Only equality is asked for, not a
  // certain shade.
  for (float x = 0.005f; x < 1; x += 0.01f) {
    const Pixel withPattern = PixelAt(shot, {x - 1.5f, 0});
    EXPECT_THAT(PixelAt(shot, {x + 0.5f, 0}), IsAbout(withPattern.r, withPattern.g, withPattern.b)) << x;
  }
}

TEST_F(RendererTest, AMeshWithoutSpritesIsAPlainColour) {
  Square(kBlue);
  for (const float alpha : {1.0f, 0.5f}) {
    auto& mesh = Node::Create("Mesh").Add<MeshRenderer>();
    mesh.color = {1, 0, 0, alpha};
    mesh.sortingOrder = 1;
    // The opaque mesh covers the blue square's upper half and the see-through one its lower half,
    // so the two do not overlap.
    const float y = alpha == 1 ? 0 : -1;
    for (const Vec2& corner : {Vec2(-1, y), Vec2(1, y), Vec2(1, y + 1), Vec2(-1, y + 1)})
      mesh.EditVertices().push_back({corner, {}, Color::White()});
    mesh.triangles = {0, 1, 2, 2, 3, 0};
  }

  const Bitmap shot = Renderer::Capture();
  EXPECT_EQ(PixelAt(shot, {0, 0.3f}), kRed);
  EXPECT_THAT(PixelAt(shot, {0, -0.3f}), IsAbout(128, 0, 128)) << "a see-through colour blends";
  EXPECT_EQ(PixelAt(shot, {0, 1.5f}), kBlack);
}

TEST_F(RendererTest, EffectsChangeOnlyTheirOwnNode) {
  Square(kRed, {-1, 1}).GetNode().Add<GrayscaleEffect>();
  Square(kRed, {1, 1}).GetNode().Add<OutlineEffect>().color = {0, 1, 0, 1};
  Square(kBlue, {-1, -1}).GetNode().Add<ShimmerEffect>();
  Square(kRed, {1, -1});
  // Read before any time has passed: the shimmer has not reached the middle yet. After a second it
  // has, while the left part of the square stays blue.
  EXPECT_EQ(PixelAt({-1, -1}), kBlue);
  RunSeconds(1);

  const Bitmap shot = Renderer::Capture();
  // Red counts for about 0.299 of the brightness, and 0.299 * 255 is about 76.
  EXPECT_THAT(PixelAt(shot, {-1, 1}), IsAbout(76, 76, 76));
  EXPECT_EQ(PixelAt(shot, {1, 1}), kRed);
  EXPECT_EQ(PixelAt(shot, {1.52f, 1}), kGreen);
  EXPECT_GT(PixelAt(shot, {-1, -1}).r, 100);
  EXPECT_EQ(PixelAt(shot, {-1.4f, -1}), kBlue);
  EXPECT_EQ(PixelAt(shot, {1, -1}), kRed);
}

TEST_F(RendererTest, AnEffectShowsWhileItIsEnabledOnAShownNodeWhateverElseComesAndGoes) {
  Node& node = Square(kRed).GetNode();
  auto& gray = node.Add<GrayscaleEffect>();
  const auto isGray = [] { return PixelAt({}) != kRed; };
  // Adding and removing a second effect must not take the first one with it.
  node.Add<OutlineEffect>().RemoveNow();
  EXPECT_TRUE(isGray());
  node.SetActive(false);
  node.SetActive(true);
  EXPECT_TRUE(isGray());
  gray.SetEnabled(false);
  EXPECT_FALSE(isGray());
  gray.SetEnabled(true);
  EXPECT_TRUE(isGray());
  gray.RemoveNow();
  EXPECT_FALSE(isGray());
}

TEST_F(RendererTest, ABlurSoftensWhatIsBehindItAndNotWhatIsInFront) {
  Square(kRed, {-1, 1});
  Square(kGreen, {1, 1}).sortingOrder = 2;
  auto& blur = Node::Create("Blur").Add<ScreenBlur>();
  blur.sortingOrder = 1;
  blur.radius = 0.04f;

  const Bitmap shot = Renderer::Capture();
  EXPECT_THAT(PixelAt(shot, {-1, 1}), IsAbout(255, 0, 0));
  // Both points lie 0.04 outside the red square, one beside it and one below, so the blur must
  // spread both ways.
  for (const Vec2& outside : {Vec2(-0.46f, 1), Vec2(-1, 0.46f)})
    EXPECT_NEAR(PixelAt(shot, outside).r, 80, 35);
  EXPECT_EQ(PixelAt(shot, {0.51f, 1}), kGreen);
  // Green has a higher order than the blur, so its edge at x = 0.5 stays sharp.
  EXPECT_EQ(PixelAt(shot, {0.49f, 1}), kBlack);
}

TEST_F(RendererTest, SpritesOfOneTextureShareADrawCallAndHiddenOnesCostNothing) {
  const SpriteRef shared = SpriteOf(Quarters());
  for (int i = 0; i < 10; ++i) {
    // Additive and ordinary sprites take turns and must still fit into one draw call. The squares
    // off screen and at alpha 0 must add nothing, which leaves ten sprites of two triangles each.
    Show(shared).additive = i % 2 == 0;
    Square(kRed, {50, 0});
    Square(kRed).color.a = 0;
  }
  const RenderStats stats = Renderer::Draw();
  EXPECT_EQ(stats.drawCalls, 1);
  EXPECT_EQ(stats.triangles, 20);
}

}  // namespace
}  // namespace tilenook

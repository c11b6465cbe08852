/*
 * Checks the tools under the board without playing a level: grid arithmetic, reading and writing
 * XML, shuffling, small helpers, store links and the registry of live objects. Most tests stand
 * alone on plain values. The links test switches the global data folder and has to put it back,
 * while the Registry tests share a fixture that registers two templates built from the same class.
 * That class, Thing, notes what the registry looked like at its birth and death.
 */
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <climits>
#include <filesystem>
#include <sstream>

#include "board/field/item_color.h"
#include "board/kit/area.h"
#include "board/kit/content.h"
#include "board/kit/utils.h"
#include "board/kit/xml.h"
#include "board/kit/xml_writer.h"
#include "board/session/project.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "frame/settings.h"
#include "support/frames.h"
#include "support/random_texts.h"

namespace tilenook {
namespace {

using testing::ElementsAre;

TEST(Grid, CoordinatesAreFoundInTextOrRefused) {
  // The pair may stand anywhere in the text, and spaces are accepted after the comma but not after
  // the opening bracket. A number too large for an int is refused with the same exception as bad
  // syntax.
  for (const char* text : {"(3, -1)", "(3,-1)", "f(x)=(3,  -1);"})
    EXPECT_EQ(int2::Parse(text), (int2{3, -1})) << text;
  for (const char* text : {"3, 1", "(3, 1", "( 3, 1)", "(99999999999, 1)", "("}) {
    EXPECT_THROW(int2::Parse(text), std::invalid_argument) << text;
  }
}

TEST(Xml, IsWrittenWithEveryKindOfValueAsSavedSessionsHoldIt) {
  XmlWriter writer;
  const XmlWriter::Element top = writer.Top().Append("session");
  // Escaping differs by place. An attribute escapes the double quote, tab and line breaks but
  // leaves > alone; text escapes > and leaves quotes and white space alone. The control byte
  // becomes a numbered reference in both.
  const std::string awkward = "&<>\"'\t\n\r]]>\x01Zoë";
  top.Set("text", awkward);
  top.Set("low", INT_MIN);
  top.Set("high", INT_MAX);
  top.SetBool("on", true);
  top.Set("place", int2{-3, 12}.ToString());
  top.Append("empty");
  // Setting even an empty text gives an opening and a closing tag, while an element left untouched
  // closes itself.
  top.Append("blank").SetText("");
  top.Append("words").SetText(awkward);
  const std::string text = std::move(writer).ToString();
  EXPECT_EQ(
      text,
      R"-(<session text="&amp;&lt;>&quot;'&#09;&#10;&#13;]]>&#01;Zoë" low="-2147483648" high="2147483647")-"
      R"-( on="True" place="(-3, 12)"><empty/><blank></blank><words>&amp;&lt;&gt;"')-"
      "\t\n\r]]&gt;&#01;Zoë</words></session>");
  // Literal tabs and line breaks in an attribute are read back as spaces by XML's rules, so this
  // holds only because they were written as references.
  EXPECT_EQ(XmlDocument::Parse(text).Top().Child("session").String("text"), awkward);
}

// Sessions were saved by the reader's library once: the same elements built in it print the same bytes.
TEST(Xml, IsWrittenAsTheReadersLibraryPrintsAnyText) {
  std::vector<std::string> texts = {"",      "plain",  "&amp;", "<a/>", "]]>",
                                    "\"'\"", "\t\n\r", "Zoë",   "\xc3", "\x7f"};
  // Starts at 1 because the library takes C strings, which end at a zero byte. Lone bytes above
  // 127 are broken UTF-8 and must still come out the same.
  for (int byte = 1; byte < 256; ++byte) texts.emplace_back(1, static_cast<char>(byte));
  for (std::string& text : RandomTexts("&<>\"'\t\n\r\x01\x1f\x7f\xc3\xa9\xff", 300, 16, 2)) {
    texts.push_back(std::move(text));
  }
  for (const std::string& text : texts) {
    XmlWriter writer;
    const XmlWriter::Element session = writer.Top().Append("session");
    session.Set("value", text);
    session.Set("count", -12);
    session.Append("words").SetText(text);
    // The library prints a name of its own for an element or attribute whose name is empty, and
    // the writer has to print the same.
    const XmlWriter::Element nameless = session.Append("");
    nameless.Set("", text);
    nameless.Append("inner").Append("empty");
    session.Append("blank").SetText("");

    pugi::xml_document library;
    pugi::xml_node top = library.append_child("session");
    top.append_attribute("value").set_value(text.c_str());
    top.append_attribute("count").set_value(-12);
    top.append_child("words").text().set(text.c_str());
    pugi::xml_node anonymous = top.append_child("");
    anonymous.append_attribute("").set_value(text.c_str());
    anonymous.append_child("inner").append_child("empty");
    top.append_child("blank").text().set("");
    std::ostringstream printed;
    // The raw format adds no indents or line breaks, and the flag beside it drops the XML
    // declaration, which the writer does not print.
    library.save(printed, "", pugi::format_raw | pugi::format_no_declaration);

    ASSERT_EQ(std::move(writer).ToString(), printed.str()) << testing::PrintToString(text);
  }
}

// The writer only moves forward. An element takes attributes until its first child or text, is
// closed once its parent starts another child, and takes text once. The four refused calls leave
// no trace in the output below.
TEST(Xml, RefusesWritingOutOfOrder) {
  XmlWriter writer;
  const XmlWriter::Element session = writer.Top().Append("session");
  const XmlWriter::Element first = session.Append("first");
  first.Append("inner");
  EXPECT_THROW(first.Set("late", 1), std::logic_error);
  session.Append("second").SetText("words");
  EXPECT_THROW(first.Append("again"), std::logic_error);
  EXPECT_THROW(session.Set("late", 1), std::logic_error);
  const XmlWriter::Element third = session.Append("third");
  third.SetText("a");
  EXPECT_THROW(third.SetText("b"), std::logic_error);
  EXPECT_EQ(std::move(writer).ToString(),
            "<session><first><inner/></first><second>words</second><third>a</third></session>");
}

TEST(Grid, SidesWrapBothWaysAndAreasIncludeTheirBounds) {
  // There are eight sides, so -6 is the same turn as +2: Left, BottomLeft, Bottom. One step past
  // BottomRight starts again at Right.
  EXPECT_EQ(Utils::RotateSide(Side::Left, -6), Side::Bottom);
  EXPECT_EQ(Utils::RotateSide(Side::BottomRight, 1), Side::Right);
  EXPECT_FALSE(Utils::IsStraight(Side::Null));
  for (const Side side : Utils::allSides) {
    EXPECT_EQ(int2{} + side + Utils::MirrorSide(side), int2{});
    // For a straight side one of the two parts is Null and adds nothing.
    EXPECT_EQ(int2{} + Utils::Horizontal(side) + Utils::Vertical(side), Utils::ToInt2(side));
  }
  // A position and a size: x runs from 0 to 1 and y from 2 to 3. The far corner (1, 3) is still
  // inside and x = 2 is not.
  const area box{{0, 2}, {2, 2}};
  EXPECT_THAT(box.GetPoints(), ElementsAre(int2{0, 2}, int2{0, 3}, int2{1, 2}, int2{1, 3}));
  EXPECT_TRUE(box.IsItInclude({1, 3}));
  EXPECT_FALSE(box.IsItInclude({2, 3}));
}

TEST(Shuffling, TheSeededOrderIsFixedAndMovesEveryElement) {
  const std::vector<int> colors{0, 1, 2, 3, 4, 5};
  URandom wraps(123456);
  // The exact order is pinned, so a change in the generator or in how Unsort draws from it shows
  // up here.
  EXPECT_THAT(Utils::Unsort(colors, &wraps), ElementsAre(2, 0, 3, 5, 1, 4));
  for (int round = 0; round < 50; ++round) {
    const std::vector<int> moved = Utils::Unsort(colors);
    // Each value equals its starting index, so finding it at that index would mean that it had not
    // moved.
    for (const int place : colors) ASSERT_NE(moved[place], place);
  }
}

TEST(Helpers, PickTheBestEaseAndTellTheUniversalColour) {
  using Scored = std::pair<char, int>;
  const std::vector<Scored> scored{{'a', 3}, {'b', 5}, {'c', 5}};
  // The first of equal scores wins, so b comes before c. An empty list gives a default value
  // instead of throwing.
  EXPECT_EQ(Utils::GetMax(scored, &Scored::second).first, 'b');
  EXPECT_EQ(Utils::GetMax(std::vector<Scored>{}, &Scored::second), Scored{});

  for (const auto [t, eased] : {std::pair(0.0f, 0.0f), {0.5f, 0.25f}, {1.0f, 1.0f}})
    EXPECT_EQ(EasingFunctions::easeInQuad(t), eased) << t;

  for (const ItemColor color : ItemColorUtils::allColors)
    EXPECT_EQ(ItemColorUtils::IsUniversalColor(color), color == ItemColor::Universal);
}

TEST(ProjectLinks, OffAHandheldBothLinksLeadToTheStorePage) {
  const std::string shipped = Device::DataFolder();
  const std::string folder = testing::TempDir() + "/links";
  std::filesystem::create_directories(folder);
  // Done before the folder is switched, so a failed write ends the test with the shipped settings
  // still loaded.
  ASSERT_TRUE(
      Files::WriteAtomically(folder + "/Settings.json", R"({"links": {"store": "https://store.test/tilenook",
                                                                    "storeProgram": "market://tilenook"}})"));
  Device::SetDataFolder(folder);
  Settings::Load();
  EXPECT_EQ(Project::StoreAppLink(), "https://store.test/tilenook");
  EXPECT_EQ(Project::InternalAppLink(), Device::IsHandheld() ? "market://tilenook" : Project::StoreAppLink());
  // Settings keep what they last read, so the folder has to be restored first and then loaded
  // again.
  Device::SetDataFolder(shipped);
  Settings::Load();
}

// A thing is not yet counted while Initialize runs and no longer counted when OnKill does, so both
// numbers cover the others only. A value of -1 means that the hook has not run.
struct Thing : ILiveContent {
  void Initialize() override {
    othersAtBirth = Count<Thing>();
    Project::onChipCrush.Subscribe(*this, [this] { ++heard; });
  }
  void OnKill() override { othersAtDeath = Count<Thing>(); }

  int othersAtBirth = -1;
  int othersAtDeath = -1;
  int heard = 0;
};

class Registry : public testing::Test {
  void SetUp() override {
    // Both templates share one builder, so only the template's name can tell their copies apart.
    const Builder build = [](Node& node) { node.Add<Thing>(); };
    Content::Register({{"First", build}, {"Second", build}});
  }
};

TEST_F(Registry, CopiesKnowTheirTemplate) {
  Thing& second = Content::Emit<Thing>("Second");
  Thing& twin = Content::Emit(&second);
  // A null source of a given type falls back to a registered template with that class, here First.
  Thing& first = Content::Emit<Thing>(static_cast<Thing*>(nullptr));
  EXPECT_EQ(twin.Name(), "Second");
  EXPECT_EQ(first.Name(), "First");
  EXPECT_TRUE(twin.EqualContent(&second));
  EXPECT_TRUE(Content::GetPrefab<Thing>("Second")->EqualContent(&twin));
  EXPECT_FALSE(first.EqualContent(&second));
  EXPECT_EQ(ILiveContent::Count<Thing>({}, Content::GetPrefab("Second")), 2);

  EXPECT_THROW(Content::Emit("Third"), std::invalid_argument);
  // What GetItem returns cannot be the source of a copy. It is not counted as live either, so the
  // total below stays at three.
  EXPECT_THROW(Content::Emit(Content::GetItem<Thing>("First")), std::invalid_argument);
  EXPECT_EQ(ILiveContent::Count<Thing>(), 3);
}

TEST_F(Registry, AKilledObjectIsOffTheListAndDeafAtOnceButReadableForTheFrame) {
  const Ref doomed = Content::Emit<Thing>("First");
  const Ref other = Content::Emit<Thing>("First");
  const Ref picture = Content::GetItem<Thing>("First");
  doomed->Kill();
  // Raised before a frame has run: the killed thing no longer hears it, yet its fields can still
  // be read through the Ref.
  Project::onChipCrush.Raise();
  EXPECT_EQ(other->othersAtBirth, 1);
  EXPECT_EQ(doomed->othersAtDeath, 1);
  EXPECT_EQ(doomed->heard, 0);
  EXPECT_EQ(other->heard, 1);

  // Destroys a node directly, without Kill, so that KillEverything has to cope with a thing that
  // went another way.
  Content::Emit<Thing>("First").GetNode().DestroyNow();
  ILiveContent::KillEverything();
  // Killed objects are freed as frames run, and only then do their Refs turn empty. The one from
  // GetItem was never on the list and survives.
  RunFrames();
  EXPECT_FALSE(doomed || other);
  EXPECT_TRUE(picture);
}

TEST_F(Registry, KillingMostOfTheListKeepsTheRestInOrder) {
  std::vector<Ref<Thing>> things;
  for (int i = 0; i < 7; ++i) things.emplace_back(&Content::Emit<Thing>(i % 2 == 0 ? "First" : "Second"));
  // Leaves 1 and 4. Even numbers came from First, so the count by template below finds only number
  // 4.
  for (const int i : {0, 2, 3, 5, 6}) things[i]->Kill();
  EXPECT_EQ(ILiveContent::GetAll<Thing>(), (std::vector{things[1], things[4]}));
  EXPECT_EQ(ILiveContent::Count<Thing>({}, Content::GetPrefab("First")), 1);
  // The Ref still yields a pointer, as no frame has run, but the list no longer holds it.
  EXPECT_FALSE(ILiveContent::Contains<Thing>([&](Thing& thing) { return &thing == things[6].Get(); }));

  const Ref newest = Content::Emit<Thing>("First");
  EXPECT_EQ(ILiveContent::GetAll<Thing>(), (std::vector{things[1], things[4], newest}));
}

}  // namespace
}  // namespace tilenook

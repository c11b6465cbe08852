/*
 * Builds one crowded canvas of sprites, styled and multilingual text, a dropdown, an input field
 * and a partly filled image, then times how long it takes to prepare and saves a picture of it.
 * Nothing is asserted: the results are the printed timings and the PNG, to be judged by eye. The
 * scene has to be complete before the two frames run, because the timings and the picture are both
 * taken from it.
 */
#include <chrono>
#include "engine/text/text.h"
#include "engine/text/arabic.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "support/on_canvas.h"
#include "support/pixels.h"
#include "support/taps.h"
namespace tilenook {
TEST_F(OnCanvas, Sample) {
  auto S=[](std::string n){return Resources::LoadSprite("AllScene/AllScene/"+n);};
  Markup::SetSpriteLookup([](const std::string& n){return Resources::FindSprite("AllScene/icons/"+n);});
  Box(root,{3000,3000}).Add<Image>(Color::Hex(0xfbe8c8));
  Node& b=Box(root,{330,140},{-750,420}); b.Add<Image>(S("green_button"));
  auto& t=Box(b,{300,100},{0,8}).Add<Text>("Level 12",54); t.outline={Color::Hex(0x2e8434),5.5}; t.shadow={Color::Hex(0x2e8434),{0,-3}};
  auto& big=Box(root,{1300,200},{250,420}).Add<Text>("Well done! 8&@",150); big.color=Color::Hex(0xffd23c); big.outline={Color::Hex(0x6b3528),12}; big.shadow={Color::Hex(0x2b1233).WithAlpha(.4),{0,-12}};
  float y=260;
  // Stacks lines downwards. A call places its text at the current y and then lowers y by 1.6 sizes
  // plus 25, so a line of size 44 at 260 puts the next one at 164.6. The returned pointer lets a
  // caller restyle the line.
  auto L=[&](std::string s,float size){auto& x=Box(root,{1200,size*2.5f},{-350,y}).Add<Text>(s,size); x.color=Color::Hex(0x6b3528); x.alignment=Anchor::kLeft; y-=size*1.6f+25; return &x;};
  L("Buy the sofa for <sprite name=\"money\"> 1,240 or <color=#EE4848FF>12</color> <sprite name=\"gem\">. AVATAR office",44);
  L("Small print: the quick brown fox jumps over the lazy dog, again and again, until the line has to wrap around at its end.",24);
  L("Příliš žluťoučký, Tiếng Việt, Zażółć, İğş",44);
  L("Привет, їжак! Уровень 12. Ελληνικά",44);
  L("部屋を飾って、星を集めよう！「レベル12」",44);
  L(ShapeArabic("مرحبا بك في المستوى 12، شكرًا لك السلام"),44);
  auto* f=L("Fading outline",60); f->color=Color::White().WithAlpha(.5); f->outline={Color::Hex(0x2e8434),6};
  Node& d=Box(root,{400,80},{650,200}); d.Add<Image>(S("cream_button")); auto& l=Box(d,{360,70}).Add<Text>("",36); l.color=Color::Hex(0x6b3528);
  auto& dd=d.Add<Dropdown>(l,std::vector<std::string>{"money","gems","stars","a","b","c","d","e"}); dd.Show();
  Node& in=Box(root,{500,100},{-100,-470}); in.Add<Image>(); auto& il=Box(in,{460,90}).Add<Text>("",50); il.color=l.color; auto& fi=in.Add<InputField>(il); fi.SetText("Zoë <b>"); fi.Focus();
  auto& r=Box(root,{140,140},{-700,-450}).Add<Image>(S("blue_round_btn_on")); r.fill=ImageFill::Clockwise; r.fillAmount=.7;
  RunFrames(2);
  auto now=[]{return std::chrono::duration<double,std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();};
  // The first Prepare is timed by itself so that its cost stays out of the average over the next
  // 100, and the 1000 frames are timed separately again.
  double a=now(); Renderer::Prepare(); double c=now(); for(int i=0;i<100;i++)Renderer::Prepare(); double e=now(); RunFrames(1000); double g=now();
  printf("first %.2f ms, warm %.3f ms, tick %.4f ms, calls %d\n",c-a,(e-c)/100,(g-e)/1000,Renderer::Draw().drawCalls);
  Files::WriteAtomically("/tmp/widgets_sample.png",Renderer::Capture().EncodePng());
}}

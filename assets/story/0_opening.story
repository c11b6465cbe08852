# The first day. See docs/story.md for the format.

cast Raz reraz
cast Maribel maribel
room LIVING_ROOM

== Game_Opening: hub
Maribel worried texts: Hello, is this Tilenook Interiors? I think my living room needs rescuing.
Raz happy texts: You've come to the right place! How bad is it?
Maribel texts: I am writing this from a box marked FRAGILE. It's my best seat.
Raz wow texts: Don't move. We're on our way!
Raz happy: [PLAYER], there you are! I'm Raz. Your first day as my partner, and we already have a client.
Raz tip: Our clients are all in here. Tap to have a look!
    tap changeroom; at -380,-150
Raz happy tip: That's Maribel's place. In we go!
    after client_room_button_showed; tap Client Item 0/enter; until change_room_button_clicked; point up
    showing disable_wchangeroom_scrollview; above; at 640,-150
Maribel happy: You came! Welcome to my living room. I use the word "living" loosely.
    after scene_loaded
Raz thinking: Lovely light, good bones... and a sofa that has seen things.
Maribel worried: I'm a nurse. After a long shift, all I want is somewhere soft to land.
Raz happy: Then we start with a new sofa. We're a few coins short, but puzzles pay!
Raz tip: Let's earn that sofa. Tap here to play!
    tap play; until play_button_clicked; point down; at 300,-150

== Decor_Tutorial_1: hub, from level 2, lacks Sofa
Raz happy tip: Well played! Now we can afford that sofa. Tap its bubble.
    tap Sofa Marker; point down; at -620,-150
Raz tip: Try all three in the room, then tap the tick to buy your favourite.
    after decor_shop_selection_showed; allow Decor Selection Panel; arrow Decor Selection Panel/confirm
    point left; until decor_bought; at -720,80
Raz happy tip: Every new piece earns a prestige point, and those add up to gifts!
    after prestige_filled; show prestige; point up; showing bought_living_room_sofa; at -620,-150
Maribel wow: Oh, it's perfect. I may never stand up again.
Raz happy: You have the eye, [PLAYER]! Win more levels and we'll do the whole room.

== Star_Box_Tutorial: hub, from level 4
Raz wow tip: Each win puts a star in this box, and now it's full. Open it!
    tap star_box; until window_opened; at 380,0

# Maribel, a nurse who has moved in but not yet come home.

room LIVING_ROOM

== LivingRoom1_Coffee_Table: hub, bought Coffee_Table
Maribel happy: A real table! My mug has been living on the floor for three weeks.

== LivingRoom1_Armchair: hub, bought Armchair
Maribel wow: A second seat? That means I can have a guest!
Raz happy: Or sit somewhere different on Sundays.

== LivingRoom1_Coffee_Table_Decor: hub, bought Coffee_Table_Decor
Raz happy: It's the little things that say "somebody lives here".

== LivingRoom1_Floor: hub, bought Floor
Maribel wow: Listen! Not a single creak.
Raz happy: Midnight snacks are now completely undetectable.

== LivingRoom1_Ottoman: hub, bought Ottoman
Maribel happy: I walk eleven miles a shift. My feet would like to thank you personally.

== LivingRoom1_Plant: hub, bought Plant
Maribel worried: I'm not very good with plants...
Raz: You keep a whole ward going. This one only needs water on Fridays.

== LivingRoom1_TV_Set: hub, bought TV_Set
Maribel happy: At last I can watch hospital dramas and point out all the mistakes!

== LivingRoom1_Wall_Art: hub, bought Wall_Art
Raz thinking: Left a bit... right a bit... there!
Maribel happy: That's exactly where you started. And I love it.

== LivingRoom1_Rug: hub, bought Rug
Maribel happy: Shoes off, everyone. You have to feel this.

== LivingRoom1_Standing_Lamp: hub, bought Standing_Lamp
Raz happy: Warm light in a quiet corner. That's half of all I know, [PLAYER].

== LivingRoom1_Curtain: hub, bought Curtain
Maribel: Now I can nap after a night shift without the sun joining in.

== LivingRoom1_Side_Table_Decor: hub, bought Side_Table_Decor
Maribel wow: My grandmother had one just like it! How did you know?
Raz happy: That was all [PLAYER].

== LivingRoom1_Bookshelf: hub, bought Bookshelf
Maribel happy: So that's what was in the box marked FRAGILE. I've been sitting on poetry!

== LivingRoom1_Hanging_Lamp: hub, bought Hanging_Lamp
Raz happy: Farewell, bare light bulb. You will not be missed.

== LivingRoom1_Wall_Lamp: hub, bought Wall_Lamp
Maribel happy: Such a gentle glow. It makes the whole room feel like a hug.

== LivingRoom_Ending: hub, finished
Raz happy: And that's the last piece! Maribel, remember how it looked when we met?
    leaving show_transformation
Maribel wow: I used to stay late at work because this was only an address.
    after show_transformation_complete
Maribel happy: Now I can't wait to come home. Thank you, both of you.
Raz happy: Your first room, [PLAYER]! And my phone is buzzing already...

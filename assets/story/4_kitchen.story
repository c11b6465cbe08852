# Rudu feeds the whole street from a kitchen that is falling apart.

cast Rudu rudu
room DINING_ROOM

== RuduIntro_1: hub
Rudu happy: Come in, come in! Have you eaten? Never mind, you will eat again.
Raz wow: Rudu, you cook for the whole street... in here?
Rudu worried: Thirty years a ship's cook, and no galley ever wobbled like this one.
Rudu: On Fridays everybody comes to supper. They eat on the stairs.
Raz happy: Then let's find them all a seat. Walls first, [PLAYER]!

== DR_Wall: hub, bought Wall
Rudu happy: Fresh as a sea breeze! And the great soup accident is gone at last.

== DR_Table: hub, bought Table
Rudu wow: It stands still! I shall have to get my land legs.

== DR_CabinetTop: hub, bought Cabinet_Top
Rudu happy: Room for all sixty of my spices!
Raz wow: Sixty? I have salt.

== DR_CounterTop: hub, bought Counter_Top
Rudu happy: So much space! Until today I chopped my onions on the ironing board.

== DR_Chairs: hub, bought Chairs
Rudu: Old Mrs Pereira shall have the first chair. She has sat on the third stair since spring.

== DR_CabinetBottom: hub, bought Cabinet_Bottom
Rudu wow: I opened a door and nothing fell on my foot. What luxury!

== DR_CountertopSet: hub, bought Countertop_Set
Raz happy: Everything within reach. A kitchen should work as hard as its cook.

== DR_Flowers: hub, bought Flowers
Rudu happy: Beautiful! Are they for the salad?
Raz worried: They are for looking at, Rudu.

== DR_CabinetBottomSet: hub, bought Cabinet_Bottom_Set
Rudu: A plate from every port I ever sailed to. Now they all have a harbour.

== DR_Stool: hub, bought Stool
Rudu happy: Seats for my official tasters. You two are hired!

== DR_Rug: hub, bought Rug
Rudu worried: It's so handsome. Nobody may have beetroot ever again.

== DR_WallTileset: hub, bought Wall_Tileset
Raz happy: Tiles! Now this is our speciality. Please don't tap them, [PLAYER].

== DR_HangingLamp: hub, bought Hanging_Lamp
Rudu wow: I can see what I'm cooking! Oh. That is not parsley.

== DR_Plant: hub, bought Plant
Rudu happy: Thirty years at sea, and what I missed most was something green.

== DR_Fridge: hub, bought Fridge
Rudu: The old one sang all night like a lonely whale. This one just keeps things cold.

== DR_Floor: hub, bought Floor
Rudu happy: A floor like this is made for dancing. Mind the pan, here I come!

== DR_Bar: hub, bought Bar
Rudu happy: An island of my very own! Every sailor dreams of it.

== DR_Oven: hub, bought Oven
Rudu wow: Oh, my beauty. Forgive me, I need a moment.
Raz happy: Take your time. He's hugging it, [PLAYER].

== DR_Chandelier: hub, bought Chandelier
Rudu happy: Grander than the captain's table! I must iron my apron.

== Room3Ending: hub, finished
Raz happy: Finished, and just in time for Friday! Take a look, Rudu.
    leaving show_transformation
Rudu wow: I came ashore with one pot and nobody to cook for.
    after show_transformation_complete
Rudu happy: Now look! A place for everyone. And two of those places are yours, always.
Raz happy: We'll be there! Three homes, [PLAYER]. I couldn't ask for a better partner.

# Odile, an astronomer. Her room is downloaded, so these events travel in the dialogue package.

cast Odile odile
room ROOF_GARDEN

== Odile_Intro: hub
Odile: Mind the last step. Welcome to my observatory! Most people call it the roof.
Raz wow: What a view! And what a lot of... bare concrete.
Odile worried: For forty years I only looked up. Last week I looked down, and it was a shock.
Odile happy: A comet is due, and I should like to greet it from a garden.
Raz happy: We've never had a deadline from space. Let's start with the floor, [PLAYER]!

== RG_Floor: hub, bought Floor
Odile happy: One small step, and so much kinder to the knees.

== RG_Daybed: hub, bought Daybed
Odile wow: One can look at the stars lying down? All those years of a stiff neck!

== RG_Wall: hub, bought Wall
Raz happy: Pretty, and it stops astronomers from walking backwards off the roof.
Odile: That happened only nearly.

== RG_Planter: hub, bought Planter
Odile happy: Something to study that is less than a light year away. How novel!

== RG_Fire_Pit: hub, bought Fire_Pit
Odile happy: A very small star of my own. Does anyone have a marshmallow?

== RG_Pergola: hub, bought Pergola
Raz happy: Shade by day, and a frame for the sky by night.

== RG_Lounge_Chair: hub, bought Lounge_Chair
Odile: A seat for a visitor. Perhaps Deb will come. She keeps sensible hours.

== RG_Tree: hub, bought Tree
Odile wow: A tree! How ever did you get it up the stairs?
Raz worried: We don't talk about the stairs.

== RG_Rug: hub, bought Rug
Odile happy: Just right for a picnic. Rudu has been threatening to bring one.

== RG_String_Lights: hub, bought String_Lights
Odile happy: A brand new constellation! I shall name it after [PLAYER].

== RG_Fountain: hub, bought Fountain
Odile: Look, the moon is in the water. Now I have two.

== RG_Lantern: hub, bought Lantern
Raz happy: Bright enough to find your tea, and dim enough to keep the stars.

== RG_Telescope: hub, bought Telescope
Odile wow: Oh, my dears. I feel nine years old again.

== Room4Ending: hub, finished
Raz happy: The garden is ready, and not a night too soon. Shall we, Odile?
    leaving show_transformation
Odile wow: I have seen galaxies being born, and I believe I like this better.
    after show_transformation_complete
Odile happy: Everyone is coming to see the comet. Maribel, Ben and Deb, Rudu and his soup.
Raz happy: We set out to make rooms, [PLAYER], and look: we've made a neighbourhood.

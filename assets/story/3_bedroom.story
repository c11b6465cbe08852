# Ben bakes before dawn and Deb reads until then.

cast Ben ben
cast Deb deb
room BEDROOM

== BenDebIntro_1: hub
Deb texts: Maribel says you work miracles. Do you do bedrooms?
Raz happy texts: With pleasure! What's the trouble?
Deb worried texts: My husband gets up at four. That's when I go to bed.
Ben happy: You must be Raz and [PLAYER]! I'm Ben, the baker. Have a bun.
Deb: And I'm Deb. We've been married six years, and awake together for about two.
Raz thinking: One room for a lark and an owl... Let's start with these walls!

== BR_Wall: hub, bought Wall
Ben happy: It looks like early morning!
Deb happy: It looks like late evening. Oh, you're good.

== BR_Bed: hub, bought Bed
Ben wow: It doesn't squeak! I can get up without waking her.
Deb happy: I shall miss complaining about it.

== BR_Plant: hub, bought Plant
Deb: I'll read to it at night and Ben can water it at dawn. It will be terribly spoiled.

== BR_Floor: hub, bought Floor
Ben happy: No more splinters! I've been tiptoeing for two reasons all these years.

== BR_Sidetable: hub, bought Sidetable
Raz happy: One each. One for an alarm clock, and one for nineteen books.
Deb: Twenty-three.

== BR_Curtain: hub, bought Curtain
Deb happy: Wonderful. Now noon can happen without me.

== BR_Bookshelf: hub, bought Bookshelf
Ben wow: There was a chair under that pile of books?
Deb worried: I thought we'd lent it to your brother.

== BR_WallLamp: hub, bought Wall_Lamp
Deb happy: My own little light! No more reading under the covers with a torch.

== BR_StandingLamp: hub, bought Standing_Lamp
Ben happy: Just enough glow to find two socks that match.

== BR_Armchair: hub, bought Armchair
Deb wow: A proper reading chair. I'll just try one chapter...
Ben happy: That's the last we'll hear from her today.

== BR_Rug: hub, bought Rug
Ben happy: Warm toes at four in the morning! It's like standing on fresh bread.

== BR_ChairPouf: hub, bought Chair_Pouf
Ben worried: I sat down to test it, and now I may need a hand getting out.

== BR_CoffeeTable: hub, bought Coffee_Table
Deb happy: His breakfast and my supper, at the same table. It's a date!

== BR_Backdrop: hub, bought Backdrop
Raz happy: Every bed deserves a little theatre. Beautifully chosen, [PLAYER].

== BR_Alcove: hub, bought Alcove
Deb wow: We always thought that was just a dent in the house!

== BR_HangingLamp: hub, bought Hanging_Lamp
Ben: I could lie here and look at that all night.
Deb happy: You'd last four minutes, dear.

== BR_WallArt: hub, bought Wall_Art
Deb happy: The last thing I'll see at night, and the first thing he'll see. At the same moment.

== BR_Ottoman: hub, bought Ottoman
Ben happy: Somewhere to sit and tie my shoes. I used to hop!

== Room2Ending: hub, finished
Raz happy: All done! And you're both awake, so let's see how far we've come.
    leaving show_transformation
Ben wow: It's her room and my room... and somehow it's the same room.
    after show_transformation_complete
Deb happy: We've decided to watch the sunrise here every day. His good morning, my good night.
Raz happy: I've got something in my eye. Come on, [PLAYER], I can smell our next client's cooking.

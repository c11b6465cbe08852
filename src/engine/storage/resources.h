#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/storage/files.h"

// What ships with the game, by paths such as "AllScene/icons/money": no extension, exact case. Paths are
// looked up in the index that the asset build writes, so no text from outside ever becomes a file name.
// "Find" is for what may be absent; "Load" logs an error and gives an empty result.
namespace tilenook::Resources {

// Whether there is a text, a sound or another plain file of that path. Sprites are asked with FindSprite.
bool Exists(std::string_view path);

// The content of a plain file, be it text or binary.
std::optional<std::string> FindText(std::string_view path);
std::string LoadText(std::string_view path);
// The same read in parts (Files::OpenInParts), for a large file that is read little by little, as music.
std::optional<Files::FileInParts> FindInParts(std::string_view path);

// The paths of the plain files in a folder and its sub-folders, sorted.
std::vector<std::string> List(std::string_view folder);

// The same path always gives the same sprite.
SpriteRef FindSprite(std::string_view path);
SpriteRef LoadSprite(std::string_view path);

// Every sprite of a folder and its sub-folders; none for an unknown folder.
std::vector<SpriteRef> LoadAllSprites(std::string_view folder);

// Whether the data folder holds a readable index, without which nothing can be found.
bool IsAvailable();

// Sprites of this folder and its sub-folders are decoded in full whatever the screen (Texture::Detail),
// for art that is shown enlarged. Before they are first asked for.
void KeepFullDetail(std::string folder);

}  // namespace tilenook::Resources

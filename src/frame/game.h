#pragma once

namespace tilenook {

// Reads the settings and tells the engine about every sorting layer, template and scene. Call it once, after
// the data folder is set. Throws when the settings cannot be read.
void RegisterGame();

// Loads the first scene, which starts Core and leads to the title. The pages that the start decodes are kept
// on disk in the home folder, unless a folder for them is open already.
void StartGame();

}  // namespace tilenook

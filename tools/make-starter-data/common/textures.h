#pragma once
// The generated textures of the starter stages: small tiles a material maps once per face
// cell (the renderer clamps texture coordinates, so the stage splits large faces into cells).
#include <span>
#include <string>

#include "make-starter-data/common/room_files.h"

struct WorldTextureRow {
    const char* file;  // the name a material's tex() gives, beside the model
    TexturePixel pixel;
};
// Every stage texture, 64 x 64 pixels each.
std::span<const WorldTextureRow> WorldTextures();
// Writes every stage texture into the game folder `modelFolder` (".\mmap\mati" and the like).
bool WriteWorldTextures(const std::string& folder, const std::string& modelFolder);

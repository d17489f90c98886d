#pragma once
// Internal to the kit: importing a model in a child process, so that a fault of the importer
// library on a damaged file ends the child, never the game.
#include <string>
#include <string_view>

#include "platform/internal/model_data.h"

namespace kit_internal {

// What crosses from the child: the message is at most this long, or the import fails.
constexpr std::size_t kMaxImportMessageBytes = std::size_t{2} << 30;

// How long an import may take: far longer than the largest model takes, short enough that a
// file the importer never finishes does not hold the game for good.
constexpr int kImportTimeLimitMs = 30000;

// Runs `import` on realPath in a child process and takes what it read into `out`. False when
// the import fails, the child dies (a fault, a signal, memory past its limit), its message
// is incomplete or it has not ended within timeLimitMs (it is ended then). Where no child can
// be started, `import` runs here.
bool ImportInChildProcess(const std::string& realPath, ModelData& out,
                          bool (*import)(const std::string& realPath, ModelData& out),
                          int timeLimitMs = kImportTimeLimitMs);

// The part of a model an importer fills (frames, meshes, materials, texture names, motions)
// as one message, and back. Decoding checks every count against the bytes that follow and
// fails on a short, long or foreign message, leaving `out` unspecified.
std::string EncodeImportedModel(const ModelData& model);
bool DecodeImportedModel(std::string_view bytes, ModelData& out);

}  // namespace kit_internal

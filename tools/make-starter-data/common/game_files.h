#pragma once
// The generator's writes into the game folder (SetGameFolder), every one through the kit's
// WriteFileBytes: a file that cannot be written is said on standard error in the kit's one line
// with its reason ("make-starter-data: could not write .\menu\bo.png (/out/menu/bo.png): could not create
// the file (Permission denied)") and the write gives false.
#include <string>

// The bytes as the whole file at the game path (".\dir\file"), its folders made when missing.
bool WriteGameFile(const std::string& gamePath, const std::string& bytes);
// Makes the folders the game path's file goes into, for a writer that hands the path on to a
// kit writer of its own (a PNG); when one cannot be made, says so in the same line (could not
// create the file, and the system's reason) and gives false.
bool MakeGameFoldersFor(const std::string& gamePath);

// The game path a model is written at for a path the game loads it by: the path itself when
// the kit reads its ending, else the same name with the first ending the kit falls back to
// (the ".x" read in place of a ".mv1").
std::string ReadableModelPath(const std::string& gamePath);

// The game folder set for the writes of one part of the generator, the previous one put back
// at its end.
class GameFolderScope {
public:
    explicit GameFolderScope(const std::string& folder);
    ~GameFolderScope();
    GameFolderScope(const GameFolderScope&) = delete;
    GameFolderScope& operator=(const GameFolderScope&) = delete;

private:
    std::string previous_;
};

// The east rooms: area, room, the stage path and scale of the room's row, the stage builder
// and the object file of each, one row per line.
#include "make-starter-data/world/east/east_rooms.h"

#include "make-starter-data/world/east/shrine_stages.h"

RoomFileContents GreatToriiFile();
RoomFileContents ApproachOneFile();
RoomFileContents ApproachTwoFile();
RoomFileContents ApproachThreeFile();
RoomFileContents StoneStageFile();
RoomFileContents CorruptedOneFile();
RoomFileContents CorruptedTwoFile();
RoomFileContents CorruptedThreeFile();
RoomFileContents CorruptedFourFile();
RoomFileContents CorruptedStageFile();
RoomFileContents LastRoadFightFile();
RoomFileContents LastRoadDawnFile();
RoomFileContents FinalStageFile();

namespace {

constexpr EastRoomRow kRows[] = {
    {32, 0, ".\\map\\taiken\\sandou_6r.mv1", 5.0f, GreatToriiStage, GreatToriiFile},
    {32, 1, ".\\mmap\\taiken\\taiken_20b.mqo", 10.0f, ShrineApproachStage, ApproachOneFile},
    {32, 9002, ".\\map\\taiken\\taiken_20.mqo", 10.0f, ShrineCompoundStage, GreatToriiFile},
    {32, 2, ".\\mmap\\taiken\\taiken_20b.mqo", 10.0f, ShrineApproachStage, ApproachTwoFile},
    {32, 9003, ".\\map\\taiken\\taiken_20.mqo", 10.0f, ShrineCompoundStage, GreatToriiFile},
    {32, 3, ".\\mmap\\taiken\\taiken_20b.mqo", 10.0f, ShrineApproachStage, ApproachThreeFile},
    {32, 4, ".\\mmap\\taiken\\taiken_24b.mqo", 10.0f, StoneStageArena, StoneStageFile},
    {33, 0, ".\\mmap\\taiken\\taiken_20b.mqo", 10.0f, ShrineApproachStage, CorruptedOneFile},
    {33, 1, ".\\mmap\\taiken\\taiken_25.mqo", 10.0f, CorruptedPathStage, CorruptedTwoFile},
    {33, 2, ".\\mmap\\taiken\\taiken_26.mqo", 10.0f, CorruptedPondStage, CorruptedThreeFile},
    {33, 3, ".\\mmap\\taiken\\taiken_25.mqo", 10.0f, CorruptedPathStage, CorruptedFourFile},
    {33, 4, ".\\mmap\\taiken\\taiken_24b.mqo", 10.0f, StoneStageArena, CorruptedStageFile},
    {35, 0, ".\\map\\taiken\\taiken_21.mqo", 10.0f, FinalStage, FinalStageFile},
    {34, 0, ".\\map\\taiken\\miti_00.mqo", 10.0f, LastRoadStage, LastRoadFightFile},
    {34, 1, ".\\map\\taiken\\miti_00.mqo", 10.0f, LastRoadStage, LastRoadDawnFile},
};

}  // namespace

std::span<const EastRoomRow> EastRooms() { return kRows; }

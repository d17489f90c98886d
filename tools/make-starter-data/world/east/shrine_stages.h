#pragma once
// The stage models of the shrine (area 32) and its corrupted twin (area 33), and of the last
// road and its stage (areas 34 and 35), each as the file text its room rows load.
#include <string>

std::string GreatToriiStage();      // 32/0 (the stand-in beside sandou_6r.mv1), scale 5
std::string ShrineApproachStage();  // 32/1-3 and 33/0, scale 10
std::string ShrineCompoundStage();  // 32/9002 and 32/9003, scale 10
std::string StoneStageArena();      // 32/4 and 33/4, scale 10
std::string CorruptedPathStage();   // 33/1 and 33/3, scale 10
std::string CorruptedPondStage();   // 33/2, scale 10
std::string LastRoadStage();        // 34/0 and 34/1, scale 10
std::string FinalStage();           // 35/0, scale 10

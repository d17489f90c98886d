#pragma once
// The generator's command line: what main runs, callable from the tests.
//
//   make-starter-data OUT_DIR
//   make-starter-data --fill GAME_DIR
//   make-starter-data --help
//
// Exit status: 0 done, 1 a file could not be written (each said on standard error with its
// game path, real path and reason: "make-starter-data: could not write .\mmap\mati\mati_10.mqo
// (/out/mmap/mati/mati_10.mqo): could not create the file (Permission denied)"), 2 wrong usage.
int RunMakeStarterData(int argc, const char* const* argv);

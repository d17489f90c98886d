/*
 * Accepts any folder name that isn't empty and fails otherwise.
 */
#include "starter_data.h"

bool WriteStarterInterface(const std::string& folder) { return !folder.empty(); }

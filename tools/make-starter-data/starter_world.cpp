#include "starter_data.h"

bool WriteStarterWorld(const std::string& folder) { return !folder.empty(); }
